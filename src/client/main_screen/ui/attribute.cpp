// The player's attributes and her child's, on two pages.
#include "client/avatar/avatar.h"
#include "client/avatar/windows.h"
#include "client/baby/baby.h"
#include "client/baby/windows.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "core/baby/record.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/stage/record.h"
#include "core/task/constants.h"
#include "core/task/protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Page numbers of the PageAttribute control, also accepted from the opener as nPageNo.
constexpr int PAGE_ATTRIBUTE_ME = 0;
constexpr int PAGE_ATTRIBUTE_BABY = 1;
constexpr Number UPDATE_INTERVAL = 1;
constexpr const char* TIMES_STRING[] = {"一倍", "双倍", "三倍", "四倍"};
constexpr char LABEL_DIV_BEGIN[] = "[div color=#55AD31]";
constexpr char LABEL_DIV_END[] = "[/div]";

std::string_view SexIcon(core::Sex sex) {
  return sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2" : "image/ui/player/male_icon_size_2";
}

core::Sex Other(core::Sex sex) { return sex == core::PLAYER_FEMALE ? core::PLAYER_MALE : core::PLAYER_FEMALE; }

// The label colours the number only if it is set as rich text, as RefreshStatus does.
std::string Marked(Number n) { return Text(LABEL_DIV_BEGIN, n, LABEL_DIV_END); }

// Days, hours, minutes and seconds, each number marked; the seconds are left out when there are days.
std::string GetTimeString(Number seconds) {
  // Fractions of a second are cut off. 3605 gives 1 hour and 5 seconds, with the zero minutes left
  // out; 90061 gives 1 day, 1 hour and 1 minute, and drops the last second; 0 still gives 0
  // seconds.
  int s = static_cast<int>(seconds);
  std::string text;
  // Remembered before s is reduced, because the last step can no longer tell from s that there
  // were days.
  const bool days = s >= 86400;
  if (days) {
    text += Text(Marked(s / 86400), "天");
    s %= 86400;
  }
  if (s >= 3600) {
    text += Text(Marked(s / 3600), "小时");
    s %= 3600;
  }
  if (s >= 60) {
    text += Text(Marked(s / 60), "分");
    s %= 60;
  }
  if (!days) text += Text(Marked(s), "秒");
  return text;
}

// Each page is filled when it becomes active, not when the window opens. The player's page keeps a
// timer for the speed-ups; the child's page works on the child chosen by BabySex.
class Attribute final : public Window {
 public:
  using Window::Window;

  void OnOpen(const AttributeArgs& args) {
    // Settled before the pages are touched, since SetBabyAttribute and the buttons read it.
    BabySex = args.nSex ? *args.nSex : FirstChild();
    if (core.Get<core::Me>().GetBabyCount() == 0) Hide("BtnBaby");
    // The suit button is kept from players whose guide step is below 55.
    if (core.Get<core::Me>().GetGuideInfo() < 55) Hide("BtnSuit");
    if (game.Get<Client>().IsNixaAudit()) Hide("BtnTaskPrompt");
    BindButtons();
    const Pages pages = Bind<Pages>("PageAttribute");
    // The handler is set before the opening page is chosen, so that this choice can already fill
    // its page.
    pages.OnPageActive([this](int page) {
      if (page == PAGE_ATTRIBUTE_ME) SetMyAttribute();
      if (page == PAGE_ATTRIBUTE_BABY) SetBabyAttribute();
    });
    pages.SetActivePageIdx(args.nPageNo.value_or(PAGE_ATTRIBUTE_ME));
  }

 private:
  // The timer's callback uses this window, so it must not outlive the closing.
  void OnClose() override { EndTimer(RefreshTimer); }

  // The child with sort number 1 counts as the first. With no such child the answer is female, and
  // SetBabyAttribute then copes with a child that does not exist.
  core::Sex FirstChild() const {
    for (const core::BabyAttrib* baby : core.Get<core::Me>().GetBabyBaseAttrib())
      if (baby->nSort == 1) return baby->nSex;
    return core::PLAYER_FEMALE;
  }

  void SetMyAttribute() {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    SetTxt("TxtName", core.Get<core::Me>().GetPlayerName());
    SetTxt("TxtLevel", base.nLevel);
    SetTxt("TxtExp", Text(base.nExp, "/", base.nMaxExp));
    // A maximum of zero leaves the bar empty instead of dividing by it. With 50 of 200 the bar
    // stands at a quarter.
    Bind<Progress>("PrgExp").SetProgress(base.nMaxExp > 0 ? base.nExp / base.nMaxExp : 0);
    // The page can become active again while the window is open, and a second timer would then run
    // beside the first.
    EndTimer(RefreshTimer);
    // The first call fills the lines at once and shows whether a timer is needed; later calls
    // return the same answer to the timer.
    if (RefreshStatus()) RefreshTimer = SetTimer(UPDATE_INTERVAL, [this] { return RefreshStatus(); });
    const core::StageAttrib& stage = core.Get<core::Me>().GetStageAttrib();
    SetTxt("TxtActing", stage.nActing);
    SetTxt("TxtWisdom", stage.nWisdom);
    SetTxt("TxtElegance", stage.nElegance);
    SetTxt("TxtBeauty", stage.nBeauty);
    const bool auditor = core.Get<core::Me>().IsAuditor();
    const core::RankSetting* rank = core.Get<core::Player>().GetRankSetting(base.nRank);
    // The name is added only above rank 1, for a player who is not an auditor, and if the rank has
    // a setting. Otherwise the label ends after its colon.
    SetTxt("TxtRank", Text("当前名望：", base.nRank > 1 && !auditor && rank ? rank->name : ""));
    SetImage("ImgCurRank", game.Get<Scene>().GetRankImg(base.nRank));
    // The highest rank has no successor, so no picture is asked for beyond PLAYER_RANK_MAX.
    if (base.nRank < core::PLAYER_RANK_MAX) SetImage("ImgNextRank", game.Get<Scene>().GetRankImg(base.nRank + 1));
    SetTxt("TxtFame", Text(base.nCurFame, "/", base.nMaxFame));
    const Progress fame = Bind<Progress>("PrgFame");
    // Auditors get the bar of rank 1 whatever their rank, in keeping with the rank name withheld
    // above.
    fame.SetImage(Text("image/ui/player/rank_", auditor ? 1 : base.nRank, "_prg_9sprite"));
    fame.SetProgress(base.nMaxFame > 0 ? base.nCurFame / base.nMaxFame : 0);
    core::WornList worn = core.Get<core::Me>().GetWearing();
    const core::Sex sex = core.Get<core::Me>().GetPlayerSex();
    // What MakeSureUnderWearing returns must join the list before the picture's parts are made
    // from it.
    Append(worn, game.Get<Avatar>().MakeSureUnderWearing(worn, sex, core::ADULT));
    Bind<AvatarView>("AvtPlayer").SetParts(game.Get<Avatar>().GetStaticImageList(worn, true));
  }

  // True while a speed-up runs.
  bool RefreshStatus() {
    // One reading of the clock serves all the kinds, so their remaining times agree.
    const TimeStamp now = game.Now();
    const core::AccelerationKind kinds[] = {
        core::PLAYER_ACCELERATION_RECOVER_ENERGY, core::PLAYER_ACCELERATION_REWARD_FAVOR,
        core::PLAYER_ACCELERATION_ADD_ENERGY_LIMIT, core::PLAYER_ACCELERATION_ADD_FLOWER_COUNT};
    // Stays true until a running speed-up takes the first label, and so also tells at the end
    // whether any was found.
    bool first = true;
    for (const core::AccelerationKind kind : kinds) {
      const auto potion = core.Get<core::Me>().GetItemAccelerationInfo(kind, now);
      if (!potion) continue;
      const std::string left = GetTimeString(potion->secondsLeft);
      std::string line;
      if (kind == core::PLAYER_ACCELERATION_RECOVER_ENERGY)
        line = Text("体力加速：体力额外恢复", potion->rate, "点,剩余", left);
      if (kind == core::PLAYER_ACCELERATION_REWARD_FAVOR) {
        // The rate is an index into TIMES_STRING, not the factor itself: 0 reads as single, 1 as
        // double and 3 as fourfold. The range check leaves the word out for anything else instead
        // of reading past the table.
        const int rate = static_cast<int>(potion->rate);
        line = Text("好感加速：好感值获取", rate >= 0 && rate < 4 ? TIMES_STRING[rate] : "", ",剩余", left);
      }
      if (kind == core::PLAYER_ACCELERATION_ADD_ENERGY_LIMIT)
        line = Text("体力上限：体力上限增加", potion->rate, "点,剩余", left);
      if (kind == core::PLAYER_ACCELERATION_ADD_FLOWER_COUNT)
        line = Text("收获增加：收获花束增加", potion->rate, "朵,剩余", left);
      Bind<Label>(first ? "TxtBuffDetail1" : "TxtBuffDetail2").RichTextSetText(line);
      first = false;
    }
    // This also replaces the line of a speed-up that has run out since the last tick.
    if (first) Bind<Label>("TxtBuffDetail1").RichTextSetText("暂无成长加速");
    return !first;
  }

  void SetBabyAttribute() {
    const core::BabyAttrib* baby = core.Get<core::Me>().GetBabyBaseAttrib(BabySex);
    // Without a child of this sex the page is left as it is.
    if (!baby) return;
    SetTxt("TxtBabyName", baby->sName);
    SetImage("ImgBabySex", SexIcon(baby->nSex));
    if (core.Get<core::Me>().GetBabyCount() > 1) {
      // The picture shows the sex the button switches to, not that of the child on view.
      SetImage("ImgChangeSex", SexIcon(Other(BabySex)));
      Show("BtnChangeBaby");
    } else {
      Hide("BtnChangeBaby");
    }
    SetTxt("TxtBabyFansNum", baby->nFans);
    SetTxt("TxtBabyCloseNum", baby->nClose);
    SetTxt("TxtBabyLevel", baby->nLevel);
    SetTxt("TxtBabyExp", Text(baby->nExp, "/", baby->nMaxExp));
    Bind<Progress>("PrgBabyExp").SetProgress(baby->nMaxExp > 0 ? baby->nExp / baby->nMaxExp : 0);
    // Pairs each label with its skill, so both branches below treat the same four labels.
    constexpr std::pair<const char*, core::ArtSkill> SKILLS[] = {{"TxtDance", core::ART_SKILL_DANCE},
                                                                 {"TxtCharm", core::ART_SKILL_CHARM},
                                                                 {"TxtMusic", core::ART_SKILL_MUSIC},
                                                                 {"TxtActingBaby", core::ART_SKILL_ACTING}};
    // Only a grown child has clothes and skill levels to show; a younger one gets a fixed picture
    // and dashes. Both branches set the picture's visibility, because the change button can go
    // from one kind of child to the other in the same window.
    if (core.Get<core::Me>().IsBabyGrowUp(BabySex)) {
      Hide("ImgBaby", "ImgShade");
      Bind<AvatarView>("AvtBaby").SetParts(
          game.Get<Avatar>().GetStaticImageList(game.Get<Baby>().GetBabyWearing(BabySex)));
      for (const auto& [label, skill] : SKILLS) SetTxt(label, Text(baby->tbSkill[skill].nLevel, "级"));
    } else {
      SetImage("ImgBaby", "image/ui/player/baby_show_size_1");
      Show("ImgBaby", "ImgShade");
      for (const auto& [label, skill] : SKILLS) SetTxt(label, "--");
    }
  }

  void BindButtons() {
    CloseOn("BtnClose");
    // Only turns the page; the handler from OnOpen fills it.
    OnClick("BtnBaby", [this] { Bind<Pages>("PageAttribute").SetActivePageIdx(PAGE_ATTRIBUTE_BABY); });
    OnClick("BtnChangeName", [this] {
      // The new name comes back through the callback and goes straight to the label, without
      // filling the page again.
      game.Get<Ui>().OpenWindow(
          UI_CHANGE_BABYNAME,
          {.nSex = BabySex, .fnCallback = Keep([this](const std::string& name) { SetTxt("TxtBabyName", name); })});
    });
    OnClick("BtnAvatar", [this] {
      // The handlers read BabySex at the tap, so after a change of child they act for the one now
      // on view.
      if (!core.Get<core::Me>().IsBabyGrowUp(BabySex))
        return game.Get<Ui>().Notice("换装信息", "需要宝宝长大之后才能解锁换装，要好好照顾宝宝哦。");
      Close();
      game.Get<Ui>().OpenWindow(UI_BABYAVATAR, {.nSex = BabySex});
    });
    OnClick("BtnChangeBaby", [this] {
      // The button is shown only with more than one child, so the other sex is expected to have a
      // record.
      BabySex = Other(BabySex);
      SetBabyAttribute();
    });
    OnClick("BtnSuit", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_SUIT);
    });
    OnClick("BtnTaskPrompt", [this] { AskTaskPrompt(); });
  }

  void AskTaskPrompt() {
    // Players entitled to the prompt go straight to it; the others are first asked to pay for the
    // day.
    if (core.Get<core::Me>().CanUseTaskPrompt(game.Now())) {
      game.Get<Ui>().OpenWindow(UI_TASK_PROMPT, {.sOpener = UIGROUP});
      return;
    }
    // If no level is known, the sentence is shown without a number.
    const std::optional<int> level = core.Get<core::Me>().GetTaskPromptVipLevel();
    game.Get<Ui>().Confirm("任务推荐",
                           Text("您的会员等级没有达到", level ? Text(*level) : "", "无法免费享受该特权，是否花费",
                                core::TASK_PROMPT_COST_MONEY2, "钻石使用任务推荐功能？（使用后当日有效，早上8点重置）"),
                           {"购买", "不了"}, Keep([this] {
                             // The order matters: the diamonds are checked before the purchase is
                             // posted, and the prompt opens only if PostSync returns true. A
                             // failure at either step leaves the prompt closed.
                             if (!game.Get<Player>().CheckMoney(0, core::TASK_PROMPT_COST_MONEY2)) return;
                             if (!game.Get<Client>().PostSync(core::action::BUY_TASK_PROMPT)) return;
                             game.Get<Ui>().OpenWindow(UI_TASK_PROMPT, {.sOpener = UIGROUP});
                           }));
  }

  // Belongs to the player's page and runs only while a speed-up was found.
  TimerId RefreshTimer;
  // The child that the second page shows and its buttons act on.
  core::Sex BabySex = core::PLAYER_FEMALE;
};

}  // namespace

void RegisterAttribute(Ui& ui) { ui.AddClass<Attribute>(UI_ATTRIBUTE); }

}  // namespace perlan::client

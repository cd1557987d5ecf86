// The panel at the bottom left: whom the player talks to, the job, party, date or decoration under way, or else the
// scene's name with what belongs to it.
#include "client/bee/bee.h"
#include "client/bestie/bestie.h"
#include "client/date/date.h"
#include "client/garden/garden.h"
#include "client/job/job.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/party/party.h"
#include "client/scene/scene.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "core/baby/constants.h"
#include "core/baby/record.h"
#include "core/bee/constants.h"
#include "core/bestie/bestie.h"
#include "core/bestie/constants.h"
#include "core/date/date.h"
#include "core/date/record.h"
#include "core/date/settings.h"
#include "core/dress/constants.h"
#include "core/garden/garden.h"
#include "core/home/home.h"
#include "core/home/record.h"
#include "core/item/item.h"
#include "core/job/job.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/party/record.h"
#include "core/star/star.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Picks one of six displays for the panel and keeps its values current. At each refresh RefreshAll
// tests the cases in a fixed order, NPC, job, party, date, decoration and last the plain scene,
// and the first that holds wins. RefreshStatus remembers the case drawn last, so backgrounds are
// switched and sized only on a change, while the progress of a job, party, date or decoration is
// updated each time. The scene display also decides whether the plane button appears, which
// SetPlaneGuide needs to know, so RefreshAll has to run before it.
enum DisplayStatus : int {
  STATUS_NPC = 1,
  STATUS_STUDIO,
  STATUS_PARTY,
  STATUS_DEFAULT,
  STATUS_DATE,
  STATUS_DECORATE,
};

// The least width of a fitted background before its margin is added.
constexpr Number LEFT_BAR_WIDTH = 0.148984;
constexpr Number LEFT_BAR_HEIGHT = 0.14583333333333334;
constexpr Number GUIDE_HINT_TIME = 5;
constexpr Number DECORATE_BAR_TIME = 0.8;

// Cuts instead of rounding: 3725 seconds give 3725 / 3600 = 1 hour and 125 / 60 = 2 minutes, and
// the last 5 seconds are dropped.
std::pair<int, int> CaculateHourAndMinute(Number seconds) {
  const int whole = static_cast<int>(seconds);
  return {whole / 3600, whole % 3600 / 60};
}

// A part that is zero is left out: 7200 seconds read as "2小时" and 3725 as "1小时2分钟". Below 60
// seconds both parts are zero and the text says that the end is near.
std::string LeftTimeText(Number seconds) {
  const auto [hours, minutes] = CaculateHourAndMinute(seconds);
  if (hours == 0 && minutes == 0) return "即将结束";
  return Text(hours > 0 ? Text(hours, "小时") : "", minutes > 0 ? Text(minutes, "分钟") : "");
}

class StatusPanel final : public Window, public LeftBarApi {
 public:
  using Window::Window;

  void OnOpen() {
    // Comes first because it sets RefreshStatus and ShowPlane, which SetPlaneGuide reads below.
    // The guide is hidden before that call, which may show it again.
    RefreshAll();
    ShowRouteMark();
    Hide("PlaneGuide");
    SetPlaneGuide();
    const int level = core.Get<core::Me>().GetBaseAttrib().nLevel;
    // Reaching the lower of the two levels is enough to open the side unit. The level is tested
    // only here, when the panel opens.
    if (level >= core::BEE_JOIN_MIN_LEVEL || level >= core::DRESS_OPEN_LEVEL) game.Get<Ui>().OpenWindow(UI_LEFTUNIT);
    OnClick("BtnPlane", [this] { OnPlane(); });
    OnClick("BtnCover", [this] {
      Hide("PlaneGuide");
      game.Get<Scene>().LoadScene(PRIVATE_PLANE);
      // The saved record is what SetPlaneGuide checks, so the guide does not come back after it
      // has been followed.
      game.Get<Ui>().SaveGuideRecord(PRIVATE_PLANE);
    });
  }

  bool GetShowPlaneStatus() const override { return ShowPlane; }

  void SetPlaneGuide() override {
    if (!ShowPlane) return;
    // Either the guide was shown by this window or a record of it exists. The flag keeps the
    // answer, so later calls need not look up the record.
    if (ShowPlaneGuide || game.Get<Ui>().CheckGuideRecord(PRIVATE_PLANE)) {
      ShowPlaneGuide = true;
      return;
    }
    // A failed condition leaves ShowPlaneGuide false, so a later call can still show the guide.
    // The rank must be at least 3 above the one that opens the plane.
    if (RefreshStatus != STATUS_DEFAULT || game.Get<Scene>().GetCurrentScene() != "bj_wangfujing" ||
        core.Get<core::Me>().GetBaseAttrib().nRank < PLANE_OPEN_RANK + 3)
      return;
    const Control guide = Bind("PlaneGuide");
    guide.SetSize({game.Get<Ui>().GetWidthFactor(), 1.0});
    guide.Show();
    ShowPlaneGuide = true;
  }

 private:
  // The hint timer's callback works on this window, so it must not outlast it.
  void OnClose() override { EndTimer(GuideTimer); }

  void OnRefresh() override {
    RefreshAll();
    ShowRouteMark();
    const std::string& scene = game.Get<Scene>().GetCurrentScene();
    // RefreshAll returns early once the plain scene is drawn, so the levels of the garden and the
    // tree, which can grow while the player stays, are renewed here.
    if (scene == "sh_home_garden") {
      const core::GardenLevel garden = core.Get<core::Me>().GetGardenLevel();
      SetLevel(garden.level, garden.exp, garden.maxExp);
    }
    if (game.Get<Scene>().IsBestieScene()) {
      const core::LevelProgress tree = game.Get<Bestie>().GetBestieTreeLevel();
      // Level 0 draws nothing. Where no maximum is known, 0 is passed and SetLevel shows an empty
      // bar.
      if (tree.level > 0) SetLevel(tree.level, tree.exp, core.Get<core::Bestie>().GetMaxExp(tree.level).value_or(0));
    }
  }

  const SceneSetting* Setting() const { return game.Get<Scene>().GetSceneSetting(game.Get<Scene>().GetCurrentScene()); }

  void ShowRouteMark() {
    SetVisible("ImgTaskGuidePlane", game.Get<TaskGuide>().GetGuideNextScene(false) == PRIVATE_PLANE);
  }

  void SetLevel(int level, Number exp, Number needed) const {
    // A needed value of 0 gives an empty bar instead of a division by zero. With 30 of 120 the bar
    // stands at 0.25 and the text below reads 30/120.
    Bind<Progress>("PrgGardenProgress").SetProgress(needed > 0 ? exp / needed : 0);
    const SceneSetting* setting = Setting();
    SetTxt("TxtGardenDesc", Text(setting ? setting->scenedesc : "", "（LV ", level, "）"));
    SetTxt("TxtGardenLevel", Text(exp, "/", needed));
  }

  // Has to name the background of each display: RefreshAll calls it before showing one, so a
  // background missing here would stay on screen beside the next.
  void HideAllBg() const {
    Hide("ImgNpcBg", "ImgJobBg", "ImgPartyBg", "ImgCityBg", "ImgSceneBg", "ImgDateBg", "ImgDecorateBg");
  }

  bool IsJobScene() const {
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    // nStar is optional, so a job with a score of 0 counts as under way; only one with neither
    // script nor score does not.
    if (!job || !(job->tbScript || job->nStar)) return false;
    const JobDesc* desc = game.Get<Job>().GetJobDesc(job->nJobId);
    return desc && desc->scene == game.Get<Scene>().GetCurrentScene();
  }

  bool IsPartyScene() const {
    const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
    return party && game.Get<Party>().GetPartyScene(party->nPartyId) == game.Get<Scene>().GetCurrentScene();
  }

  bool IsDateScene() const {
    const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
    // A date without a start time has not begun and does not take over the panel, even at its own
    // spot.
    return date && date->tbStartTime &&
           game.Get<Date>().GetSpotScene(date->nSpotId) == game.Get<Scene>().GetCurrentScene();
  }

  bool IsDecorateScene() const { return game.Get<Scene>().GetDecorate().has_value(); }

  // Sizes a background to its name, no narrower than the least.
  void FitBackground(std::string_view text, std::string_view background, Number margin) const {
    // The width is read from the label, so its text must be set first. With a margin of 0.06 a
    // name 0.2 wide gives 0.26, and one 0.1 wide gives 0.148984 + 0.06 = 0.208984.
    const Number width = Bind<Label>(text).GetTxtWidth();
    const Control bg = Bind(background);
    bg.SetSize({std::max(width, LEFT_BAR_WIDTH) + margin, LEFT_BAR_HEIGHT});
    bg.Show();
  }

  void RefreshAll() {
    // Tested before the rest, so a conversation covers a job, party or date that goes on in the
    // same scene.
    if (game.Get<Ui>().GetCurrentNpc()) {
      if (RefreshStatus == STATUS_NPC) return;
      HideAllBg();
      UpdateNpcDisplay();
      RefreshStatus = STATUS_NPC;
      return;
    }
    if (IsJobScene()) {
      if (RefreshStatus != STATUS_STUDIO) {
        HideAllBg();
        // The score on entry is noted before the first update, because the hint in
        // UpdateJobDisplay waits for a score that differs from it. IsJobScene has already made
        // sure that there is a job.
        LastStar = core.Get<core::Me>().GetCurrentJob()->nStar.value_or(0);
        UpdateJobDisplay();
        RefreshStatus = STATUS_STUDIO;
        // Sized once on entry, after the name has been set; the later updates leave the
        // background's size alone.
        return FitBackground("TxtJobDesc", "ImgJobBg", 0.06);
      }
      return UpdateJobDisplay();
    }
    if (IsPartyScene()) {
      if (RefreshStatus != STATUS_PARTY) {
        HideAllBg();
        UpdatePartyDisplay();
        RefreshStatus = STATUS_PARTY;
        return FitBackground("TxtPartyDesc", "ImgPartyBg", 0.06);
      }
      return UpdatePartyDisplay();
    }
    if (IsDateScene()) {
      if (RefreshStatus != STATUS_DATE) {
        HideAllBg();
        UpdateDateDisplay();
        RefreshStatus = STATUS_DATE;
        return FitBackground("TxtDateDesc", "ImgDateBg", 0.0986);
      }
      return UpdateDateDisplay();
    }
    if (IsDecorateScene()) {
      // This display has no room for the coins, so the side unit is told to show them. DrawScene
      // turns the flags off again where its own text gives the count.
      game.Get<Bee>().SetShowBeeCoin(true);
      game.Get<Bestie>().SetShowBestieCoin(true);
      if (RefreshStatus != STATUS_DECORATE) {
        HideAllBg();
        UpdateDecorateDisplay(true);
        RefreshStatus = STATUS_DECORATE;
        return Show("ImgDecorateBg");
      }
      return UpdateDecorateDisplay(false);
    }
    const SceneSetting* setting = Setting();
    // Without a setting the old display and status stay, and the next refresh tries again.
    if (!setting || RefreshStatus == STATUS_DEFAULT) return;
    HideAllBg();
    const bool waiting = DrawScene(*setting);
    // While a visited garden's data is awaited the status is not set, so each refresh draws the
    // scene again until the owner's name is there.
    if (!waiting) RefreshStatus = STATUS_DEFAULT;
  }

  // True while a visited garden's data is still on its way.
  bool DrawScene(const SceneSetting& setting) {
    const Button plane = Bind<Button>("BtnPlane");
    // Enabled first, since a visited garden drawn earlier may have left the button disabled.
    plane.SetEnabled(true);
    std::string owner;
    std::string desc = setting.scenedesc;
    std::string level;
    const std::string& scene = game.Get<Scene>().GetCurrentScene();
    bool waiting = false;
    if (scene == "sh_others_garden") {
      if (const core::GardenVisitRecord* visit = game.Get<Garden>().GetVisitGardenInfo()) {
        owner = Text(visit->name, "的");
        level = Text("（LV", core.Get<core::Garden>().GetGardenLevelByExp(visit->exp).level, "）");
        // In someone else's garden the button serves as a picture of the owner's rank: the image
        // is set for the disabled state, and the button is then disabled.
        plane.SetImages({.normal = "", .disabled = game.Get<Scene>().GetRankImg(visit->rank)});
        plane.SetEnabled(false);
      } else {
        waiting = true;
      }
    }
    if (game.Get<Scene>().IsHomeBeeScene()) {
      level = Text("（拥有", core.Get<core::Me>().GetBeeCoin(), "个派对币）");
      game.Get<Bee>().SetShowBeeCoin(false);
    }
    if (game.Get<Scene>().IsBestieHome()) {
      const core::ItemSetting* coin = core.Get<core::Item>().GetItemSetting(core::BESTIE_COIN_ITEM);
      level =
          Text("（拥有", core.Get<core::Me>().GetItemCount(core::BESTIE_COIN_ITEM), "个", coin ? coin->name : "", "）");
      game.Get<Bestie>().SetShowBestieCoin(false);
    }
    const bool venue = game.Get<Scene>().IsHoldBeeScene();
    // At the venue the scene's own description gives way to two lines with the party hours; the
    // text then also sits lower, at 0.61 instead of 0.5.
    if (venue) desc = "派对时间\n19:00-21:00";
    const Label text = Bind<Label>("TxtSceneDesc");
    text.SetTxt(Text(owner, desc, level));
    text.Show();
    // Must follow SetTxt, as the background is sized from the text just set.
    const Number width = text.GetTxtWidth();
    const Control bg = Bind("ImgSceneBg");
    bg.Show();
    if (!setting.plane || core.Get<core::Me>().GetGuideInfo() < 55) {
      plane.Hide();
      bg.SetSize({width + 0.06, LEFT_BAR_HEIGHT});
      // The left margin is divided by the background's new width: a text 0.24 wide gives a
      // background of 0.30 and a position of 0.03 / 0.30 = 0.1.
      text.SetPosition({0.03 / (width + 0.06), text.GetPosition().y});
    } else {
      const Number button = 200 / game.host.config.display.resource_design_width;
      bg.SetSize({button + width + 0.06, LEFT_BAR_HEIGHT});
      plane.SetPosition({button / 2, 0.5});
      plane.Show();
      text.SetPosition({button + 0.03, venue ? 0.61 : 0.5});
      // The two marks belong on the button, so they follow it whenever it is placed.
      for (const char* mark : {"ImgFlacker", "BtnCover"}) Bind(mark).SetPosition(plane.GetPosition());
      ShowPlane = true;
    }
    // The level controls are hidden by default, and showLevel brings them back for the two scenes
    // that have a level.
    Hide("ImgGardenProgressBg", "PrgGardenProgress", "TxtGardenDesc", "TxtGardenLevel");
    // Replaces the layout made above: it fixes the background's width, moves the button and puts
    // the level's description in place of the plain text. It must therefore run after the general
    // placing.
    const auto showLevel = [&](int lv, Number exp, Number needed) {
      plane.SetPosition({0.17, plane.GetPosition().y});
      bg.SetSize({0.34375, LEFT_BAR_HEIGHT});
      text.Hide();
      SetLevel(lv, exp, needed);
      Show("ImgGardenProgressBg", "PrgGardenProgress", "TxtGardenDesc", "TxtGardenLevel");
    };
    if (scene == "sh_home_garden") {
      const core::GardenLevel garden = core.Get<core::Me>().GetGardenLevel();
      showLevel(garden.level, garden.exp, garden.maxExp);
    }
    if (game.Get<Scene>().IsBestieScene()) {
      const core::LevelProgress tree = game.Get<Bestie>().GetBestieTreeLevel();
      if (tree.level > 0) showLevel(tree.level, tree.exp, core.Get<core::Bestie>().GetMaxExp(tree.level).value_or(0));
    }
    return waiting;
  }

  void UpdateNpcDisplay() {
    const SelectedNpc& npc = *game.Get<Ui>().GetCurrentNpc();
    // A nameless NPC leaves the name's background hidden, as RefreshAll has hidden them all just
    // before.
    if (!npc.sName.empty()) {
      std::string name = npc.sName;
      for (const core::Sex sex : {core::PLAYER_FEMALE, core::PLAYER_MALE}) {
        const core::NpcSetting* grownUp = core.Get<core::Npc>().GetNpcSetting(core::GROWUP_BABY[sex]);
        const core::BabyAttrib* baby = core.Get<core::Me>().GetBabyBaseAttrib(sex);
        // An NPC that has the name of a grown-up baby is shown under the name of the player's own
        // child of that sex, if there is one.
        if (grownUp && baby && grownUp->name == npc.sName) name = baby->sName;
      }
      const Label label = Bind<Label>("TxtNpcName");
      label.SetTxt(name);
      const Control bg = Bind("ImgNpcBg");
      const Size old = bg.GetSize();
      const Size size{std::max(0.229004, label.GetTxtWidth() + 0.12), LEFT_BAR_HEIGHT};
      bg.SetSize(size);
      const Point at = label.GetPosition();
      // Positions scale with the background, so the label's is corrected to stay at the same
      // distance. With x 0.2 and a width going from 0.3 to 0.4 the new x is 0.15, and both
      // products are 0.06. The test avoids dividing by zero.
      if (size.width > 0 && size.height > 0)
        label.SetPosition({at.x * old.width / size.width, at.y * old.height / size.height});
      bg.Show();
    }
    // An NPC with an id and a rank of 20 or more gets no rank picture; the others with a rank get
    // one once the player is at level 10.
    const bool celebrity = npc.nNpcId && npc.nRank && *npc.nRank >= 20;
    if (npc.nRank && core.Get<core::Me>().GetBaseAttrib().nLevel >= 10 && !celebrity) {
      SetImage("ImgNpcRank", game.Get<Scene>().GetRankImg(*npc.nRank));
      Show("ImgNpcRank");
    } else {
      Hide("ImgNpcRank");
    }
  }

  bool Female() const { return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE; }

  void StartGuideHint(std::string_view hint) {
    Show(hint);
    // The callback hides both hints, so it need not know which was shown. It clears GuideTimer but
    // not GuideFlag, so after one hint, for a job or a party, this window shows no other.
    GuideTimer = SetTimer(GUIDE_HINT_TIME, [this] {
      Hide("ImgGuideJob", "ImgGuideParty");
      GuideTimer = {};
    });
    GuideFlag = true;
  }

  void UpdateJobDisplay() {
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    if (!job || !(job->tbScript || job->nStar)) return;
    if (job->tbStartTime) {
      const std::optional<Number> left = game.Get<Job>().GetLeftTime();
      // A started job whose remaining time is unknown leaves the whole display as it was. At zero
      // or less only the time text below is left alone.
      if (!left) return;
      if (*left > 0) SetTxt("TxtJobRemainingTime", LeftTimeText(*left));
    }
    Bind<Progress>("PrgJobProgress").SetProgress(job->nStar && job->nMaxStar > 0 ? *job->nStar / job->nMaxStar : 0);
    if (const JobDesc* desc = game.Get<Job>().GetJobDesc(job->nJobId)) SetTxt("TxtJobDesc", desc->desc);
    const int step = core.Get<core::Me>().GetGuideInfo();
    // LastStar is the score on entry and is not moved by updates. A player who enters with 1 star
    // gets no hint at 1 but gets it at 2.
    if (step == 32 && Female() && job->nStar && *job->nStar >= 1 && *job->nStar <= 4 && !GuideTimer && !GuideFlag &&
        *job->nStar != LastStar)
      StartGuideHint("ImgGuideJob");
  }

  void UpdatePartyDisplay() {
    const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
    if (!party) return;
    Bind<Progress>("PrgPartyProgress").SetProgress(party->nMaxStar > 0 ? party->nStar / party->nMaxStar : 0);
    SetTxt("TxtPartyDesc", game.Get<Party>().GetPartyDesc(party->nPartyId));
    const int step = core.Get<core::Me>().GetGuideInfo();
    // Unlike the job's hint, this one needs no change since entry: a score of 1 or 2 is enough.
    if ((step == 13 || step == 14) && Female() && party->nStar >= 1 && party->nStar <= 2 && !GuideTimer && !GuideFlag)
      StartGuideHint("ImgGuideParty");
  }

  void UpdateDateDisplay() {
    const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
    if (!date || !date->tbStartTime) return;
    const std::optional<Number> left = core.Get<core::Date>().GetLeftTime(game.Now());
    if (!left) return;
    if (*left > 0) SetTxt("TxtDateRemainingTime", LeftTimeText(*left));
    // The stage is the one of the date's favour level, as the date rules count them: from the first level up.
    Number required = 0;
    if (const core::DateStage* stage = core.Get<core::Date>().GetDateStage(date->nStarId, date->nFavorLevel)) {
      // The bar is full at the stars that the last grade asks for. Without a stage or a grade,
      // required stays 0 and the bar is empty.
      if (const core::DateGrade* last = Nth(stage->star_reward, core::DATE_STAR_MAX)) required = last->req_star;
    }
    Bind<Progress>("PrgDateProgress").SetProgress(required > 0 ? date->nStar / required : 0);
    const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(date->nStarId);
    const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
    SetTxt("TxtDateDesc", Text("与", npc ? npc->name : "", "的约会"));
  }

  void UpdateDecorateDisplay(bool first) {
    // Needs a home being decorated; RefreshAll calls this only after IsDecorateScene has confirmed
    // one.
    const int homeId = *game.Get<Scene>().GetDecorate();
    Number sum = 0;
    for (const int related : core.Get<core::Home>().GetRelationList(homeId)) {
      const core::HomeInfo* home = core.Get<core::Me>().GetHomeInfo(related);
      // Returns before DecorateValue is changed, so the sum is tried again at the next refresh
      // instead of being shown without one home.
      if (!home) return;
      sum += home->nDecorate;
    }
    if (sum == DecorateValue) return;
    DecorateValue = sum;
    const std::span<const core::DecorateLevel> levels = core.Get<core::Home>().GetDecorateLevel(homeId);
    if (levels.empty()) return;
    int level = Count(levels) - 1;
    // Finds the first level whose threshold lies above the sum, so the thresholds must ascend.
    // With 100, 300 and 600 a sum of 150 stops at index 1; a sum of 700 finds none and keeps the
    // last index.
    for (int i = 0; i < Count(levels); ++i) {
      if (levels[i].decorate > sum) {
        level = i;
        break;
      }
    }
    const Number upper = levels[level].decorate;
    const bool past = levels[level].decorate <= sum;
    // The bar runs from the threshold before to the one ahead: for 150 between 100 and 300 it is
    // 50 / 200 = 0.25. Past the last threshold lower equals upper, which the fraction below turns
    // into a full bar.
    const Number lower = past ? upper : (level > 0 ? levels[level - 1].decorate : 0);
    if (first) DecorateLevel_ = level;
    // The first call has just stored the current level, so entering the scene gives 0 and no
    // notice. The old level must be read here, before the next line overwrites it.
    const int delta = level - DecorateLevel_.value_or(level);
    DecorateLevel_ = level;
    const SceneSetting* setting = Setting();
    const std::string scenedesc = setting ? setting->scenedesc : "";
    SetTxt("TxtDecorateDesc", Text(scenedesc, "(", levels[level].name, ")"));
    const Number fraction = upper == lower ? 1 : (sum - lower) / (upper - lower);
    // A fall in level is passed on as 0, and only a rise leads to the notice below.
    Bind<Progress>("PrgDecorateProgress").RunTo(fraction, DECORATE_BAR_TIME, std::max(0, delta));
    if (delta > 0) game.Get<Ui>().Notice("装修升级", Text("您", scenedesc, "装修度提升至", levels[level].name));
  }

  void OnPlane() {
    if (game.Get<Scene>().GetCurrentScene() == "sh_others_garden") return;
    if (core.Get<core::Me>().GetBaseAttrib().nRank < PLANE_OPEN_RANK)
      return game.Get<Ui>().Notice("提示信息", "您的名望不足，暂时无法前往您的私人飞机");
    // The scene is loaded from the callback given to CheckJob, not directly, so the job check
    // comes before the player leaves.
    game.Get<Job>().CheckJob(Keep([this] { game.Get<Scene>().LoadScene(PRIVATE_PLANE); }));
  }

  // Empty until a first display has been drawn, which equals none of the cases and so lets any of
  // them draw.
  std::optional<DisplayStatus> RefreshStatus;
  std::optional<int> DecorateLevel_;
  // Starts at -1 so that a first sum of 0 still counts as a change and is drawn.
  Number DecorateValue = -1;
  TimerId GuideTimer;
  Number LastStar = 0;
  bool GuideFlag = false;
  bool ShowPlaneGuide = false;
  // Set once the plane button has been shown and not cleared by later scenes; SetPlaneGuide does
  // nothing until then.
  bool ShowPlane = false;
};

}  // namespace

void RegisterStatusPanel(Ui& ui) { ui.AddClass<StatusPanel>(UI_LEFTBAR); }

}  // namespace perlan::client

// The strip that tells the player what waits for her: mail, chat, events, lessons, cards, and a row of features.
#include "client/activity/activity.h"
#include "client/activity/windows.h"
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/casual_game/windows.h"
#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/chat/chat.h"
#include "client/dress/dress.h"
#include "client/guild/guild.h"
#include "client/ibshop/windows.h"
#include "client/item/item.h"
#include "client/lottery/windows.h"
#include "client/main_screen/main_screen.h"
#include "client/main_screen/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/recruit/recruit.h"
#include "client/recruit/windows.h"
#include "client/red_envelope/red_envelope.h"
#include "client/red_envelope/windows.h"
#include "client/relation/relation.h"
#include "client/return_back/return_back.h"
#include "client/return_back/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/timer.h"
#include "client/scene/scene.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/dress/constants.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/red_envelope/settings.h"
#include "core/return_back/record.h"
#include "core/task/record.h"
#include "core/task/task.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr Number TIP_STAY_TIME = 4.0;
constexpr Number REFRESH_INTERVAL = 5;
// One interval to the high side of the first button, because UpdateUpMenu subtracts BTN_INTERVAL
// before placing each one. The first button therefore lands at 0.8515625 and the second at
// 0.75390625.
constexpr Number BTN_START_POS = 0.94921875;
constexpr Number BTN_INTERVAL = 0.09765625;
constexpr Number CLOSE_BTN_START_POS = 0.87841796875;
constexpr Number BTN_Y_POS = 0.83854166666666663;
constexpr Number FADE_TIME = 1.0;
constexpr int ROW_GUIDE_STEP = 55;
constexpr int CHARGE_ONE_GOODS = 900;

// Work is split by pace. OnOpen lays everything out, OnRefresh keeps the feature row current, and
// SlowRefresh handles unread counts, chat tips and the upgrade hint once REFRESH_INTERVAL has
// passed. UpdateUpMenu alone decides which feature buttons show and where, then hands each placed
// button to LaidOut for its badge, pointer or countdown. The fold and task shop flags live in
// MainScreen through row_, not in this window.
class NotifyBar final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // This tests whether a value is present, not whether it is true. A first opening starts
    // unfolded, while a stored false, the player's earlier fold, is kept. OnRefresh and
    // UpdateUpMenu dereference the value, so it must be set before either runs.
    if (!row_.UpMenuStatus) row_.UpMenuStatus = true;
    UpGradeStatus = false;
    LastRefreshTime = game.Now();
    RefreshNotify();
    // The unread badge stays hidden until the first SlowRefresh, because LastRefreshTime was just
    // set to now.
    HideUnreadWindow();
    UpdateUpMenu();
    const bool female = Female();
    const bool review = game.Get<Client>().IsNixaAudit();
    // Step 46 itself is left out here: LessonGuide shows the button then, once the lesson has got
    // far enough.
    if ((Step() > 46 && female) || review) Show("BtnStage");
    if ((Step() > 47 && female) || review) {
      Show("BtnLuckyCard");
      UpdateLuckyCardCount();
    }
    SetTxt("TxtVerticalTipLeft", "点击活动进入，可以提前下载完整包，优先体验全部内容。");
    CheckUpgrade();
    BindButtons();
  }

 private:
  // The timer callbacks capture this, so none of them may outlive the window.
  void OnClose() override {
    EndTimer(TipsOverTimer);
    EndTimer(TaskGoodsRefreshTimer);
    EndTimer(ReturnRefreshTimer);
  }

  void OnRefresh() override {
    // A folded row still has bBtnShow set on its buttons, so Shown alone would let these updates
    // run for buttons that are off the screen.
    if (*row_.UpMenuStatus) {
      UpdateRedStatus();
      UpdateRecruitStatus();
      UpdateBeeStatus();
      UpdateReturnStatus();
    }
    // Runs for a folded row too, since a newly arrived shop has to unfold it.
    UpdateTaskGoodsStatus();
    LessonGuide();
    const TimeStamp now = game.Now();
    if (Time::CalcTimeStampDiff(now, LastRefreshTime) < REFRESH_INTERVAL) return;
    // Restarting from now, rather than adding the interval, means a long stall leads to one slow
    // pass and not a burst of them.
    LastRefreshTime = now;
    SlowRefresh();
  }

  int Step() const { return core.Get<core::Me>().GetGuideInfo(); }
  bool Female() const { return core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE; }
  int Level() const { return core.Get<core::Me>().GetBaseAttrib().nLevel; }
  bool HasTaskShop() const { return core.Get<core::Me>().GetCurTaskGoods(game.Now()) != nullptr; }
  bool Returning() const { return core.Get<core::Me>().GetReturnLeaveDay(game.Now()).days > 0; }

  // The result of FindBy is dereferenced untested, so the name must be one that BtnList holds.
  RowButton& Row(std::string_view name) { return *FindBy(row_.BtnList, &RowButton::sBtnName, name); }
  bool Shown(std::string_view name) { return Row(name).bBtnShow; }

  // Points the player to BtnStage during step 46, once task 3 has exactly two entries in
  // tbSubTask. The marks give way while the casual game list is open and come back when it closes,
  // as this runs on each refresh.
  void LessonGuide() {
    if (Step() != 46 || !Female()) return Hide("ImgGuideTips", "ImgGuideFlicker");
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(3);
    if (!task || Count(task->tbSubTask) != 2) return;
    Show("BtnStage");
    const bool listOpen = game.Get<Ui>().WindowVisible(UI_CASUALGAME_LIST);
    SetVisible("ImgGuideTips", !listOpen);
    SetVisible("ImgGuideFlicker", !listOpen);
  }

  void SlowRefresh() {
    const int unread = core.Get<core::Me>().GetUnreadMsgCnt() + game.Get<Chat>().GetUnreadChatCount() +
                       game.Get<Bee>().GetUnreadMsgCount() + game.Get<Msg>().GetUnreadStarMessageCount();
    if (unread < 1) {
      HideUnreadWindow();
    } else {
      ShowUnreadWindow(unread);
    }
    if (!game.Get<Ui>().WindowVisible(UI_CHANNELCHAT)) {
      // Channel messages go before guild ones: while the channel has something unread, the guild
      // is not asked. An open chat window suppresses both tips.
      if (game.Get<Channel>().IsChannelUnread()) {
        if (const auto message = game.Get<Channel>().GetChannelNewMsg()) ReciveMsg(*message, false);
      } else if (game.Get<Guild>().IsGuildMsgUnread()) {
        if (const auto message = game.Get<Guild>().GetGuildNewMsg()) ReciveMsg(*message, true);
      }
    }
    const int rewards = game.Get<Activity>().RewardActvityNum();
    // The reward count and the mark for unviewed activities exclude each other, and the count
    // wins.
    if (rewards < 1) {
      HideActivityUnreadWindow();
      SetVisible("ImgExActivityNew", game.Get<Activity>().CheckUnViewedActivity());
    } else {
      ShowActivityUnreadWindow(rewards);
      Hide("ImgExActivityNew");
    }
    RefreshNotify();
    if (Step() == 47 && Female()) Show("BtnLuckyCard");
    UpdateLuckyCardCount();
    CheckUpgrade();
  }

  // The mark follows the free draws whether the button shows or not: at step 47 the button comes between openings.
  void UpdateLuckyCardCount() {
    const int free = game.Get<Item>().GetLuckyCardCount();
    SetVisible("ImgLuckyCardCount", free > 0);
    if (free > 0) SetTxt("TxtLuckyCardCount", free);
  }

  void RefreshNotify() {
    SetVisible("ImgChatNotify", game.Get<Channel>().IsChannelUnread() || game.Get<Guild>().IsGuildMsgUnread());
  }

  // A count is written only when it changed: the counts are looked at twice a second.
  void ShowUnreadWindow(int count) {
    Show("ImgUnread", "TxtUnread");
    // Hiding the badge leaves its text in place, so a count that goes 3, 0, 3 needs no second
    // write: the label still reads 3.
    if (std::exchange(shownUnread_, count) != count) SetTxt("TxtUnread", count);
  }
  void HideUnreadWindow() { Hide("ImgUnread", "TxtUnread"); }
  void ShowActivityUnreadWindow(int count) {
    Show("ImgActivityUnread", "TxtActivityUnread");
    if (std::exchange(shownRewards_, count) != count) SetTxt("TxtActivityUnread", count);
  }
  void HideActivityUnreadWindow() { Hide("ImgActivityUnread", "TxtActivityUnread"); }

  // Shows one chat line as a tip. If a tip is already up, its text is replaced and its stay starts
  // over, without a second fade; otherwise the parts fade in and a timer is set to take them away.
  void ReciveMsg(const ChannelMessage& message, bool guild) {
    if (!game.Get<Client>().GetSystemSetting().chat_tips) return;
    SetImage("ImgChatTipsTrue", guild ? "image/ui/channel/channel_gonghui_tips" : "image/ui/channel/channel_tips");
    const std::string text = Text(game.Get<Relation>().GetFriendRemark(message.sAccount, message.sName), "：",
                                  game.Get<Chat>().FilterText(message.sMsg));
    if (TipsOverTimer) {
      SetTxt("TxtChatTips", text);
      return game.Get<Timer>().ResetTimer(TipsOverTimer, TIP_STAY_TIME);
    }
    SetTxt("TxtChatTips", text);
    for (const char* part : {"ImgChatTips", "ImgChatTipsTrue", "TxtChatTips"}) {
      Show(part);
      Bind(part).FadeIn(FADE_TIME);
    }
    TipsOverTimer = SetTimer(TIP_STAY_TIME, [this] { OnTipsShowTimeOver(); });
  }

  void OnTipsShowTimeOver() {
    for (const char* part : {"ImgChatTips", "ImgChatTipsTrue", "TxtChatTips"}) Bind(part).FadeOut(FADE_TIME);
    // An empty handle is how ReciveMsg knows that no tip is up. Were it left set, the next message
    // would only change the text of a faded tip.
    TipsOverTimer = {};
  }

  // Decides whether the hint to fetch the full package hangs at BtnActivity. It needs the starter
  // edition, an update that is not under way, and a level above the one stored at the last click
  // on BtnActivity. After a click at level 20, for example, the hint cannot return before level
  // 21.
  void CheckUpgrade() {
    const std::optional<UpdateStatus> status = game.Get<Update>().GetWaitStatus();
    const bool idle = !status || *status == STATUS_UNZIP_AVATAT || *status == STATUS_STARTING;
    const Control& tip = upgradeTip_;
    UpGradeStatus = game.Get<Client>().IsStarterEdition() && idle && Level() >= STARTER_TIPS_UPGRADE_LEVEL &&
                    Level() > game.Get<Activity>().GetLastTipsUpgradeLevel();
    if (UpGradeStatus) tip.SetPosition(Bind("BtnActivity").GetPosition());
    tip.SetVisible(UpGradeStatus);
  }

  void UpdateUpMenu() {
    const bool reached = Step() >= ROW_GUIDE_STEP;
    const bool review = game.Get<Client>().IsNixaAudit();
    const bool starter = game.Get<Client>().IsStarterEdition();
    for (RowButton& row : row_.BtnList) {
      // The last two rules below overwrite this result, so the task shop and return buttons depend
      // neither on the guide step nor on the review state.
      row.bBtnShow = reached && !(row.bNixaAudit && review);
      if (starter && (row.sBtnName == "BtnChargeOne" || row.sBtnName == "BtnBee")) row.bBtnShow = false;
      if (row.sBtnName == "BtnTaskGoods") row.bBtnShow = HasTaskShop();
      if (row.sBtnName == "BtnReturn") row.bBtnShow = Returning();
      // Every button is hidden first, so one that dropped out or belongs to a folded row does not
      // linger at its old place.
      Hide(row.sBtnName);
    }
    Hide("BtnOpen", "BtnClose", "WndGuide");
    const int shown = static_cast<int>(std::ranges::count_if(row_.BtnList, &RowButton::bBtnShow));
    // With nothing to show, neither BtnOpen nor BtnClose appears.
    if (shown == 0) return;
    if (!*row_.UpMenuStatus) return Show("BtnOpen");
    Number x = BTN_START_POS;
    for (const RowButton& row : row_.BtnList) {
      if (!row.bBtnShow) continue;
      x -= BTN_INTERVAL;
      const Control button = Bind(row.sBtnName);
      button.SetPosition({x, BTN_Y_POS});
      button.Show();
      LaidOut(row.sBtnName, button);
    }
    const Control close = Bind("BtnClose");
    close.SetPosition({CLOSE_BTN_START_POS - BTN_INTERVAL * shown, BTN_Y_POS});
    close.Show();
  }

  void LaidOut(std::string_view name, const Control& button) {
    if (name == "BtnRed") return UpdateRedStatus();
    if (name == "BtnRecruit") return UpdateRecruitStatus();
    if (name == "BtnBee") return UpdateBeeStatus();
    if (name == "BtnDress") return Hide("ImgBtnDress");
    if (name == "BtnChargeOne") {
      if (game.Get<Ui>().CheckGuideRecord("charge_one")) return;
      const Control pointer = Bind("WndGuide");
      pointer.SetPosition(button.GetPosition());
      return pointer.Show();
    }
    if (name == "BtnTaskGoods") {
      const bool current = HasTaskShop();
      // Only the change from no shop to a shop raises the flicker flag. Laying out the row again
      // for the same shop does not bring back a flicker the player has dismissed.
      if (!row_.TaskGoodsBtnStatus && current) row_.TaskGoodsBtnNewShow = true;
      // This must come before UpdateTaskGoodsStatus. With the flag still false and a shop present,
      // that method would call UpdateUpMenu, which would come back here without end.
      row_.TaskGoodsBtnStatus = current;
      UpdateTaskGoodsStatus();
      SetVisible("ImgFlackerTaskGoods", row_.TaskGoodsBtnNewShow);
      // The row may be laid out many times, so the old countdown ends before another starts. The
      // direct call below fills in the text at once and tells whether there is anything to count.
      EndTimer(TaskGoodsRefreshTimer);
      if (TaskGoodsRefreshTime()) TaskGoodsRefreshTimer = SetTimer(1, [this] { return TaskGoodsRefreshTime(); });
      return;
    }
    if (name == "BtnReturn") {
      EndTimer(ReturnRefreshTimer);
      if (ReturnRefreshTime()) ReturnRefreshTimer = SetTimer(1, [this] { return ReturnRefreshTime(); });
      UpdateReturnStatus();
    }
  }

  // The mark is set before the queries go out, so what they bring shows at a later refresh.
  void UpdateRedStatus() {
    if (!Shown("BtnRed")) return;
    SetVisible("ImgRedNotify", game.Get<RedEnvelope>().IsUnGrabRed());
    game.Get<RedEnvelope>().QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_ALL, true);
    const core::GuildMembership* guild = core.Get<core::Me>().GetPlayerGuildInfo();
    if (guild && guild->sGuildId) game.Get<RedEnvelope>().QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD, true);
  }

  void UpdateRecruitStatus() {
    if (!Shown("BtnRecruit")) return;
    const int count = game.Get<Recruit>().GetRewardCount();
    SetVisible("ImgRecruitUnread", count > 0);
    if (count > 0) SetTxt("TxtRecruitUnread", count);
  }

  void UpdateBeeStatus() {
    if (!Shown("BtnBee")) return;
    // Hidden first, so each early return leaves the mark off. It shows only when the player has a
    // party, is not already in its scene, and one of the listed games is running.
    Hide("ImgBtnBee");
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    if (!party) return;
    const core::BeeSceneSetting* scene = core.Get<core::Bee>().GetBeeSceneSetting(party->holder.scene);
    if (!scene || game.Get<Scene>().GetCurrentScene() == scene->hold_scene) return;
    if (std::ranges::any_of(core::BEE_GAME_LIST,
                            [this](core::BeeGameType type) { return game.Get<Bee>().GetBeeRunGame(type).has_value(); }))
      Show("ImgBtnBee");
  }

  void UpdateReturnStatus() {
    if (!Shown("BtnReturn")) return;
    SetVisible("ImgFlackerReturn", !game.Get<Ui>().CheckGuideRecord("return_tips"));
    const int count = game.Get<Return>().RewardActvityNum();
    SetVisible("ImgReturnUnread", count > 0);
    if (count > 0) SetTxt("TxtReturnUnread", count);
  }

  // Compares the shop's presence with the state last laid out and rebuilds the row only on a
  // change. An arriving shop also unfolds the row; after that the player may fold it again,
  // because LaidOut has set the flag.
  void UpdateTaskGoodsStatus() {
    if (HasTaskShop()) {
      if (!row_.TaskGoodsBtnStatus) {
        row_.UpMenuStatus = true;
        UpdateUpMenu();
      }
      return Hide("ImgBtnTaskGoods");
    }
    if (!row_.TaskGoodsBtnStatus) return;
    row_.TaskGoodsBtnStatus = false;
    UpdateUpMenu();
  }

  // Writes the time left and answers false when there is no shop, no setting for it, or no time
  // left. 3725.8 seconds are cut to 3725 and read 1:02:05.
  bool TaskGoodsRefreshTime() {
    const TimeStamp now = game.Now();
    const core::TaskGoodsRecord* shop = core.Get<core::Me>().GetCurTaskGoods(now);
    const core::TaskGoods* row = shop ? core.Get<core::Task>().GetTaskGoodsSetting(shop->nId) : nullptr;
    if (!row) return false;
    const Number left = row->duration - Time::CalcTimeStampDiff(now, shop->tbStartTime);
    if (left <= 0) return false;
    const int whole = static_cast<int>(left);
    SetTxt("TxtLeftTimeTaskGoods", Format("%d:%02d:%02d", whole / 3600, whole % 3600 / 60, whole % 60));
    return true;
  }

  // The period runs from the start of the day on which the absence is dated, not from its exact
  // moment. With 93784 seconds left the text is one day and 02:03:04; under a day, the day part is
  // dropped.
  bool ReturnRefreshTime() {
    const TimeStamp now = game.Now();
    const core::ReturnAbsence absence = core.Get<core::Me>().GetReturnLeaveDay(now);
    if (absence.days <= 0) return false;
    const Number left =
        core::RETURN_RUN_DAY * Time::SEC_PER_DAY - Time::CalcTimeStampDiff(now, Time::GetDayStartTime(absence.start));
    if (left <= 0) return false;
    const int whole = static_cast<int>(left);
    const int days = whole / static_cast<int>(Time::SEC_PER_DAY);
    const int rest = whole % static_cast<int>(Time::SEC_PER_DAY);
    SetTxt("TxtLeftTimeReturn",
           Text(days > 0 ? Text(days, "天") : "", Format("%02d:%02d:%02d", rest / 3600, rest % 3600 / 60, rest % 60)));
    return true;
  }

  void BindButtons() {
    OnClick("BtnMsgNotify", [this] {
      game.Get<Msg>().RefreshMsg();
      game.Get<Ui>().OpenWindow(UI_MSG);
    });
    OnClick("BtnChat", [this] {
      Hide("ImgChatTips");
      game.Get<Ui>().OpenWindow(UI_CHANNELCHAT);
    });
    OnClick("BtnActivity", [this] {
      game.Get<Ui>().OpenWindow(UI_ACTIVITY, {.upgrade = UpGradeStatus});
      game.Get<Activity>().SetLastTipsUpgradeLevel(Level());
    });
    OnClick("BtnStage", [this] {
      // At step 47 the click only gives directions and opens no list. At step 46 the list is
      // opened with stage 3 alone.
      if (Female() && Step() == 47) return game.Get<Ui>().Notice("提示", "气质提升了，现在去上海·思南公馆找导演吧！");
      game.Get<Ui>().OpenWindow(UI_CASUALGAME_LIST,
                                {.tbStageIds = Female() && Step() == 46 ? std::vector<int>{3} : std::vector<int>{}});
    });
    OnClick("BtnLuckyCard", [this] { game.Get<Ui>().OpenWindow(UI_LUCKYCARD); });
    OnClick("BtnOpen", [this] {
      row_.UpMenuStatus = true;
      UpdateUpMenu();
    });
    OnClick("BtnClose", [this] {
      row_.UpMenuStatus = false;
      UpdateUpMenu();
    });
    OnClick("BtnRed", [this] { game.Get<Ui>().OpenWindow(UI_RED_PACKET); });
    OnClick("BtnChargeOne", [this] {
      Hide("WndGuide");
      game.Get<Ui>().OpenWindow(UI_CHARGE_ONE, {.nGoodsId = CHARGE_ONE_GOODS});
    });
    OnClick("BtnRecruit", [this] { game.Get<Ui>().OpenWindow(UI_RECRUIT); });
    OnClick("BtnBee", [this] { OnBee(); });
    OnClick("BtnDress", [this] { OnDress(); });
    OnClick("BtnTaskGoods", [this] {
      game.Get<Ui>().OpenWindow(UI_TASK_GOODS);
      row_.TaskGoodsBtnNewShow = false;
      Hide("ImgFlackerTaskGoods");
    });
    OnClick("BtnReturn", [this] {
      game.Get<Ui>().OpenWindow(UI_RETURN);
      game.Get<Ui>().SaveGuideRecord("return_tips");
    });
  }

  // Goes straight in when it is game time and the player has a party. Otherwise a box offers the
  // choice, and any answer but 1 or 2 does nothing.
  void OnBee() {
    if (core::Bee::IsBeeGameTime(game.Now()) && game.Get<Bee>().GetBeeInfo()) return game.Get<Bee>().BeeEnter();
    game.Get<Ui>().MsgBox("派对信息", "您可以查看、装扮派对场景或者参加、举办派对",
                          {.nType = MB_YESNOCANCEL,
                           .tbLabel = {"装扮场景", "参加派对", "取消"},
                           .bNoSfx = true,
                           .fnCallback = Keep([this](int button) {
                             if (button == 1) game.Get<Ui>().OpenWindow(UI_BEE_SCENE);
                             if (button == 2) game.Get<Ui>().OpenWindow(UI_BEE);
                           })});
  }

  // The checks run in order: already there, not yet begun, level too low. Only a player who passes
  // all three causes a query.
  void OnDress() {
    if (game.Get<Scene>().IsDressScene()) return;
    if (Time::CompareTimeStamp(game.Now(), core::DRESS_START_TIME) < 0)
      return game.Get<Ui>().Notice("提示", "第一届搭配赛将在11月26日开启！届时记得参加！");
    if (Level() < core::DRESS_OPEN_LEVEL)
      return game.Get<Ui>().Notice("提示", Text("您的等级未达到", core::DRESS_OPEN_LEVEL, "级，还不能参加搭配赛！"));
    game.Get<Dress>().QueryDressInfo(true);
  }

  NotifyRowState& row_ = game.Get<MainScreen>().notifyRow;

  bool UpGradeStatus = false;
  TimerId TipsOverTimer;
  TimeStamp LastRefreshTime;
  TimerId TaskGoodsRefreshTimer;
  TimerId ReturnRefreshTimer;
  // Empty until the first write, so the first count always differs and reaches the label.
  std::optional<int> shownUnread_;
  std::optional<int> shownRewards_;
  Control upgradeTip_ = Bind("WndVerticalGuide");
};

}  // namespace

void RegisterNotifyBar(Ui& ui) { ui.AddClass<NotifyBar>(UI_MSGNOTIFY); }

}  // namespace perlan::client

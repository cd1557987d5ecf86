// The agent's call with its offers, and the panel beside the tracker that tells how long a declined type still waits.
#include <array>

#include "client/player/player.h"
#include "client/push_task/push_task.h"
#include "client/push_task/ui/screens.h"
#include "client/push_task/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/task/task.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// The phase decides which buttons ShowPage reveals and what a press on them means. An offer call
// normally runs OPENING, TASK for each offer, then ACCEPT, or LOOPOVER and REJECT. CALLAGAIN
// replaces OPENING when a cooldown stands in the way.
enum Phase {
  PHASE_OPENING_CG,
  PHASE_OPENING,
  PHASE_TASK,
  PHASE_LOOPOVER,
  PHASE_ACCEPT,
  PHASE_REJECT,
  PHASE_MESSAGE,
  PHASE_CALLAGAIN,
};

// The phases that end on the single reply button.
bool HasReply(Phase phase) { return phase == PHASE_OPENING || phase == PHASE_ACCEPT || phase == PHASE_REJECT; }

// Runs a call as a small state machine: a button handler reads phase_, sets the next one and calls
// Say. The outcome gathers in result_, which OnClose hands to the caller, so a call closed early
// reports a default CallResult.
class PushTelDialog final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const PushTelDialogArgs& args) {
    callback_ = args.fnCallback;
    OnClick("BtnDialog", [this] { TurnPage(); });
    OnClick("BtnReply", [this] { Reply(); });
    OnClick("BtnOption1", [this] { Option(1); });
    OnClick("BtnOption2", [this] { Option(2); });
    if (const auto* message = std::get_if<MessageCallInfo>(&args.tbDialogInfo)) {
      // front() below needs at least one line; a text message shows just its first.
      if (message->dialog_info.empty()) return false;
      phase_ = PHASE_MESSAGE;
      Say(message->dialog_info.front().sTalkMsg, "查看短信", "忽略短信");
      return true;
    }
    const auto* call = std::get_if<PushCallInfo>(&args.tbDialogInfo);
    if (!call) return false;
    call_ = *call;
    const core::VipLevelSetting* vip =
        core.Get<core::Vip>().GetVipLevelSetting(core.Get<core::Me>().GetBaseAttrib().nVipLevel);
    // The question about work or a date comes before the real opening. A VIP level without a row
    // gives null and goes straight to BeginCall.
    if (vip && vip->push_jobwithstar && call_.nPushType == core::TASK_PUSH_JOB) {
      phase_ = PHASE_OPENING_CG;
      Say("HI，我觉得你最近的曝光度不够，你需要增加一些曝光度。", "我要去工作", "我要去约会");
      return true;
    }
    BeginCall();
    return true;
  }

 private:
  void OnClose() override {
    if (callback_) callback_(result_);
  }

  // The opening's type selects the form: an ordinary offer has one reply button, while any other
  // type asks whether to end the cooldown and needs two.
  void BeginCall() {
    if (call_.tbOpening.nType == PUSHTASK_TYPE_PUSHTASK) {
      phase_ = PHASE_OPENING;
      return Say(call_.tbOpening.sTalkMsg, call_.tbOpening.sAccept);
    }
    phase_ = PHASE_CALLAGAIN;
    Say(call_.tbOpening.sTalkMsg, call_.tbOpening.sAccept, call_.tbOpening.sReject);
    // Has to follow Say, which hides the diamond and the cost. A cost of zero leaves them hidden.
    if (call_.tbOpening.nCost > 0) {
      Show("ImgDiamond", "TxtCost");
      SetTxt("TxtCost", call_.tbOpening.nCost);
    }
  }

  // One line of the agent, with the label of the reply, or those of the two options.
  void Say(const std::string& text, std::string_view first, std::optional<std::string_view> second = {}) {
    // Clears what an earlier line may have left: the cost of a cooldown or the clock of the
    // previous offer.
    Hide("ImgDiamond", "TxtCost", "ImgClock", "TxtTime");
    // Only labels are set here. Which buttons appear follows from phase_ in ShowPage, so callers
    // set the phase first, and pass a second label just when HasReply is false for it.
    Bind<Button>(second ? "BtnOption1" : "BtnReply").SetLabel(first);
    if (second) Bind<Button>("BtnOption2").SetLabel(*second);
    ShowPage(text);
  }

  // Offers count from 1, so offer 2 is tbTasks[1]. Callers make sure that the offer exists.
  void ShowOffer(int offer) {
    offer_ = offer;
    phase_ = PHASE_TASK;
    const PushCallInfo::Offer& current = call_.tbTasks[offer_ - 1];
    Say(current.sTalkMsg, current.sAccept, current.sReject);
    if (current.sTime) {
      Show("ImgClock", "TxtTime");
      SetTxt("TxtTime", *current.sTime);
    }
  }

  // The label hands back the text that did not fit. While some is left, the buttons stay hidden
  // and only the next-page mark shows, so the player can't answer before the last page.
  void ShowPage(const std::string& text) {
    held_.reset();
    Hide("BtnReply", "ImgReplyBg", "BtnOption1", "BtnOption2");
    Bind<Label>("TxtDialog").SetPagedTxt(text, [this](std::optional<std::string> rest) {
      held_ = std::move(rest);
      SetVisible("ImgNext", held_.has_value());
      if (held_) return;
      const bool reply = HasReply(phase_);
      SetVisible("ImgReplyBg", reply);
      SetVisible("BtnReply", reply);
      SetVisible("BtnOption1", !reply);
      SetVisible("BtnOption2", !reply && !secondHidden_);
    });
  }

  void TurnPage() {
    // The copy is needed: ShowPage takes a reference and resets held_ first, which would destroy
    // the text it is about to show.
    if (held_) ShowPage(std::string(*held_));
  }

  void Reply() {
    switch (phase_) {
      case PHASE_OPENING:
        // A call without offers ends after its greeting, with the default result.
        if (call_.tbTasks.empty()) return Close();
        return ShowOffer(1);
      case PHASE_ACCEPT:
        // The accepted task is recorded only here, after the agent's closing words. Closing the
        // window during them accepts nothing.
        result_ = {.nRandom = call_.nRandom, .nTaskId = call_.tbTasks[offer_ - 1].nTaskId};
        return Close();
      case PHASE_REJECT:
        result_ = {.nRandom = call_.nRandom};
        return Close();
      default:
        return;
    }
  }

  void Option(int option) {
    // Undoes the hiding by a failed redraw before the next line is drawn; ShowVipTask sets it
    // again if that fails too.
    secondHidden_ = false;
    switch (phase_) {
      case PHASE_TASK:
        return option == 1 ? Accept() : Decline();
      case PHASE_LOOPOVER:
        // The player may hear the offers again from the first, as often as she likes; the other
        // option leads to the farewell.
        if (option == 1) return ShowOffer(1);
        phase_ = PHASE_REJECT;
        return Say(call_.tbReject.sTalkMsg, call_.tbReject.sAccept);
      case PHASE_CALLAGAIN:
        if (option == 2) return Close();
        return EndCooldown();
      case PHASE_OPENING_CG:
        return ShowVipTask(option == 1 ? PUSH_CHOICE_WORK : PUSH_CHOICE_DATE);
      case PHASE_MESSAGE:
        return ShowMessageTask(option == 1 ? MESSAGE_VIEW : MESSAGE_IGNORE);
      default:
        return;
    }
  }

  // The choice is the result, and the call ends.
  void ShowMessageTask(MessageChoice choice) {
    result_ = {.nChoice = choice};
    Close();
  }

  void Accept() {
    const PushCallInfo::Offer& current = call_.tbTasks[offer_ - 1];
    phase_ = PHASE_ACCEPT;
    // Talk and answer fall back separately: an offer with its own talk but no answer of its own
    // uses that talk with the shared answer.
    Say(current.sAccept_talk.value_or(call_.tbAccept.sTalkMsg),
        current.sAccept_answer.value_or(call_.tbAccept.sAccept));
  }

  void Decline() {
    // With three offers, declining the first shows the second, and declining the third reaches the
    // question whether to start over.
    if (offer_ < Count(call_.tbTasks)) return ShowOffer(offer_ + 1);
    phase_ = PHASE_LOOPOVER;
    Say(call_.tbLoopover.sTalkMsg, call_.tbLoopover.sAccept, call_.tbLoopover.sReject);
  }

  void EndCooldown() {
    // Money is checked first, so a player who can't pay sends no request. If either step fails the
    // call closes and no offer is shown.
    if (!game.Get<Player>().CheckMoney(0, call_.tbOpening.nCost) ||
        !game.Get<Client>().PostSync(core::action::CANCEL_TASK_CD, call_.nRandom)) {
      return Close();
    }
    if (call_.tbTasks.empty()) return Close();
    ShowOffer(1);
  }

  // Draws a new call of the same type for the choice. When none can be drawn the phase stays
  // PHASE_OPENING_CG, so the next press tries again.
  void ShowVipTask(PushChoice choice) {
    const std::optional<PushCallInfo> redrawn =
        game.Get<PushTask>().RandomTalkInfo(call_.tbOpening.nType, call_.nPushType, choice);
    if (!redrawn) {
      secondHidden_ = true;
      return Say(choice == PUSH_CHOICE_WORK ? "最近没有好的通告，放松一下去约会吧~"
                                            : "大家都在为电影节做准备，没有空闲，我觉得你也应该去接一些通告",
                 "我要去工作", "我要去约会");
    }
    // The whole call is replaced, nRandom included, so the result reported later belongs to the
    // call whose offers were shown.
    call_ = *redrawn;
    BeginCall();
  }

  CallCallback callback_;
  PushCallInfo call_;
  CallResult result_;
  Phase phase_ = PHASE_OPENING;
  int offer_ = 1;
  // The text after the current page; empty once the last page is up.
  std::optional<std::string> held_;
  bool secondHidden_ = false;
};

struct CooldownText {
  std::string_view title;
  std::string_view first;
  std::string_view second;
};

// Indexed by push type minus one. If TASK_PUSH_TYPE_MAX grows without a new row here, the added
// entries are empty texts and the compiler does not complain.
constexpr std::array<CooldownText, core::TASK_PUSH_TYPE_MAX> PUSH_CD_TEXT{{
    {"[div color=#FFF710](每日)[/div]星星冉冉", "vud会为你准备一些通告活动，增加曝光率。",
     "致电vud询问是否有新的行程安排。"},
    {"[div color=#FFF710](每日)[/div]封面女郎", "viz会给你安排一些杂志拍摄的工作，增加知名度。",
     "致电viz询问杂志拍摄工作。"},
    {"[div color=#FFF710](每日)[/div]天天向上", "vud会为你孩子准备一些适合他的通告，增加他的粉丝。",
     "致电vud询问是否有新的通告。"},
}};

// For tracker slots 1 to 4, in fractions of the design screen.
constexpr std::array<Number, 4> FRAME_Y{516.0 / 768, 436.0 / 768, 356.0 / 768, 276.0 / 768};
// The arrow moves 100 design units a slot and the frame 80, so the arrow slides along the frame:
// 62 units apart at slot 1, 2 at slot 4.
constexpr std::array<Number, 4> ARROW_Y{578.0 / 768, 478.0 / 768, 378.0 / 768, 278.0 / 768};
constexpr Number FRAME_X = 410.0 / 1024;
constexpr Number ARROW_X = 86.0 / 1024;
constexpr Number UPDATE_INTERVAL = 1;

// The whole hours, the minutes once any seconds are left beyond them, and the seconds.
std::optional<std::string> GetWaitingText(const Task& task, core::PushType type) {
  const auto cooldowns = task.GetPushTaskCdTime();
  const PushCooldown* cooldown = Find(cooldowns, type);
  if (!cooldown || !cooldown->nTime) return {};
  const int left = static_cast<int>(*cooldown->nTime);
  const int hours = left / 3600;
  const int rest = left % 3600;
  std::string text = "等候时间：";
  if (hours >= 1) text += Text(hours, "小时");
  // 3725 seconds give 1 hour, 2 minutes, 5 seconds; 45 give 0 minutes, 45 seconds; exactly 3600
  // give 1 hour, 0 seconds, without minutes.
  if (rest > 0) text += Text(rest / 60, "分");
  return text + Text(rest % 60, "秒");
}

// Describes one push type and counts down its wait. Calling again closes the panel first and then
// leaves the rest to PushTask::PushAgain.
class PushTaskInfo final : public Window {
 public:
  using Window::Window;

  void OnOpen(const PushTaskInfoArgs& args) {
    args_ = args;
    game.Get<Ui>().SetExclusiveWindowShowed(true);
    // Without a slot, or with one outside the table, the panel keeps its own place and has no
    // arrow to point with.
    if (args.nIndex && *args.nIndex >= 1 && *args.nIndex <= Count(FRAME_Y)) {
      const int slot = *args.nIndex - 1;
      // Beside the tracker's button, hanging by its left middle.
      Bind("").SetAnchor({0, 0.5});
      game.Get<Ui>().MoveTo(UI_PUSHTASKINFO, {game.Get<Ui>().IsWideScreen() ? 0.03 : 0.0, 0.5}, 0);
      Bind("ImgFrame").SetPosition({FRAME_X, FRAME_Y[slot]});
      Bind("ImgArrow").SetPosition({ARROW_X, ARROW_Y[slot]});
    } else {
      Hide("ImgArrow");
    }
    const CooldownText& text = PUSH_CD_TEXT[args.nType - 1];
    Bind<Label>("TxtTitle").RichTextSetText(text.title);
    SetTxt("TxtDesc1", text.first);
    SetTxt("TxtDesc2", text.second);
    ShowWaiting();
    const SceneSetting* scene = game.Get<Scene>().GetCurrentSetting();
    // A missing scene counts as indoors, so the call button stays hidden.
    const bool outdoor = scene && scene->outdoor;
    SetVisible("BtnCallAgain", outdoor);
    SetVisible("TxtIndoor", !outdoor);
    OnClick("BtnClose", [this] { Leave(); });
    OnClick("BtnCallAgain", [this] {
      Leave();
      game.Get<PushTask>().PushAgain(args_.nType);
    });
  }

 private:
  void OnClose() override { game.Get<Ui>().SetExclusiveWindowShowed(false); }

  void ShowWaiting() {
    const std::optional<std::string> waiting = GetWaitingText(game.Get<Task>(), args_.nType);
    SetVisible("TxtWaiting", waiting.has_value());
    if (!waiting) return EndTimer(timer_);
    SetTxt("TxtWaiting", *waiting);
    // The timer's ticks come through here too; without this test each would start another timer.
    if (!timer_)
      timer_ = SetTimer(UPDATE_INTERVAL, [this] {
        ShowWaiting();
        return static_cast<bool>(timer_);
      });
  }

  void Leave() {
    // Taken before Close, so that running it afterwards does not depend on the closed window's
    // arguments.
    const Callback callback = args_.fnCallback;
    Close();
    if (callback) callback();
  }

  PushTaskInfoArgs args_;
  TimerId timer_;
};

}  // namespace

// Both classes are in the unnamed namespace, so they can be registered only from this file.
void RegisterPushTaskScreens(Ui& ui) {
  ui.AddClass<PushTelDialog>(UI_PUSHTELDIALOG);
  ui.AddClass<PushTaskInfo>(UI_PUSHTASKINFO);
}

}  // namespace perlan::client

// The phone: the ringing notice, and the plain call that plays in it once answered.
#include "client/guide/guide.h"
#include "client/push_task/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/voice.h"
#include "client/task/ui/screens.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

// Plays an incoming call in two stages. A ringing notice waits for a press or for its timer, then
// hands the call's content to a dialogue window: the push-task one for TELNOTIFY_PUSHTASK, the
// plain one below for other types. The result comes back through a relay that closes the notice
// first and then runs the caller's callback, so the notice stays open for as long as the dialogue
// runs. A notice closed while still ringing reports a refusal instead.
constexpr Number AUTO_SHOW_DIALOG_TIME = 5;
constexpr Number GUIDE_HINT_DELAY = 2;
constexpr char RING[] = "audio/sound/sound_phone";

class TelNotify final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const TelNotifyArgs& args) {
    // Refuses to ring over an open message box or reward window.
    if (game.Get<Ui>().WindowVisible(UI_MSGBOX) || game.Get<Ui>().WindowVisible(UI_REWARD)) return false;
    args_ = args;
    const bool message = std::holds_alternative<MessageCallInfo>(args_.tbDialogInfo);
    const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(args_.nNpcId);
    // A message has its fixed icon whoever sent it. A call uses the NPC's own icon, or the plain
    // one when the NPC is unknown or has none.
    const std::string icon = message                 ? "image/ui/msg/msm_remainding"
                             : npc && npc->phoneicon ? Text(*npc->phoneicon, "phoneicon")
                                                     : "image/npc/portrait/phoneicon";
    portrait_.SetImages({icon, icon, icon, icon});
    portrait_.SetEnabled(true);
    portrait_.OnClick([this] { AnswerCall(); });
    const std::string name = npc ? npc->name : "";
    const auto* push = std::get_if<PushCallInfo>(&args_.tbDialogInfo);
    SetTxt("TxtCaption", message                                                    ? Text(name, "的短信")
                         : push && push->tbOpening.nType == PUSHTASK_TYPE_CALLAGAIN ? name
                                                                                    : Text(name, "来电"));
    // The press and this timer share AnswerCall, and answered_ lets only the first of them
    // through.
    answerTimer_ = SetTimer(AUTO_SHOW_DIALOG_TIME, [this] { AnswerCall(); });
    ring_ = game.host.sound.PlaySfx(RING, true);
    return true;
  }

 private:
  // A call closed before it was answered was never taken: its caller lets go of it, as of a refused one, and may
  // ring again.
  void OnClose() override {
    // After an answered call ring_ is already empty, so this second stop does nothing.
    StopRing();
    if (!answered_ && args_.fnRefused) args_.fnRefused();
  }

  void StopRing() {
    if (ring_) game.host.sound.StopSfx(*ring_);
    ring_.reset();
  }

  void AnswerCall() {
    if (answered_) return;
    answered_ = true;
    EndTimer(answerTimer_);
    portrait_.SetEnabled(false);
    StopRing();
    // The callback is copied out before Close, so that running it does not depend on the args of a
    // closed window. answered_ is set by then, which keeps OnClose from reporting a refusal as
    // well.
    CallCallback relay = Keep([this](const CallResult& result) {
      const CallCallback callback = args_.fnCallback;
      Close();
      if (callback) callback(result);
    });
    if (args_.nType == TELNOTIFY_PUSHTASK) {
      game.Get<Ui>().OpenWindow(UI_PUSHTELDIALOG, {.tbDialogInfo = args_.tbDialogInfo, .fnCallback = std::move(relay)});
      return;
    }
    const auto* lines = std::get_if<std::vector<PhoneLine>>(&args_.tbDialogInfo);
    game.Get<Ui>().OpenWindow(UI_TELDIALOG, {.tbDialogInfo = lines ? *lines : std::vector<PhoneLine>{},
                                             .fnCallback = [relay] { relay({}); }});
  }

  Button portrait_ = Bind<Button>("BtnPortrait");
  TelNotifyArgs args_;
  TimerId answerTimer_;
  std::optional<int> ring_;
  bool answered_ = false;
};

class TelDialog final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const TelDialogArgs& args) {
    if (args.tbDialogInfo.empty()) return false;
    args_ = args;
    OnClick("BtnDialog", [this] { TurnPage(); });
    OnClick("BtnReply", [this] { Reply(); });
    game.Get<Voice>().Play(args_.tbDialogInfo.front().sVoice);
    // Steps 9 and 10 are armed here and step 1 in ShowLine, so the two do not compete for
    // guideTimer_.
    if (GuideStep() == 9 || GuideStep() == 10) {
      guideTimer_ = SetTimer(GUIDE_HINT_DELAY, [this] { Show("ImgGuideFrame"); });
    }
    ShowLine();
    return true;
  }

 private:
  void OnClose() override {
    EndTimer(guideTimer_);
    if (args_.fnCallback) args_.fnCallback();
  }

  // The hints of the new-player guide are for female players.
  std::optional<int> GuideStep() const {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return {};
    return core.Get<core::Me>().GetGuideInfo();
  }

  // line_ counts from 1. OnOpen turns down an empty list and Reply stops at the last line, so the
  // index stays in range.
  const PhoneLine& Current() const { return args_.tbDialogInfo[line_ - 1]; }

  void ShowLine() {
    Bind<Button>("BtnReply").SetLabel(Current().sReply);
    Hide("BtnReply", "ImgReplyBg", "ImgGuideFlicker");
    if (GuideStep() == 1) guideTimer_ = SetTimer(GUIDE_HINT_DELAY, [this] { Show("ImgGuideFlicker"); });
    ShowPage(Current().sTalkMsg);
  }

  void ShowPage(const std::string& text) {
    // Emptied first, so that a press before the new page reports back turns nothing. Text left
    // over goes into held_ for TurnPage; none left means the last page, and only then can the
    // player reply.
    held_.reset();
    Bind<Label>("TxtDialog").SetPagedTxt(text, [this](std::optional<std::string> rest) {
      held_ = std::move(rest);
      SetVisible("ImgNext", held_.has_value());
      if (!held_) Show("BtnReply", "ImgReplyBg");
    });
  }

  void TurnPage() {
    if (!held_) return;
    EndTimer(guideTimer_);
    if (GuideStep() == 10) {
      Hide("ImgGuideFrame");
      guideTimer_ = SetTimer(GUIDE_HINT_DELAY, [this] { Show("ImgGuideFlicker"); });
    }
    // A copy, because ShowPage empties held_ before it reads the text.
    ShowPage(std::string(*held_));
  }

  void Reply() {
    EndTimer(guideTimer_);
    // With three lines, the first two replies move on and the third closes the window, which runs
    // the callback.
    if (line_ >= static_cast<int>(args_.tbDialogInfo.size())) return Close();
    ++line_;
    ShowLine();
  }

  TelDialogArgs args_;
  int line_ = 1;
  std::optional<std::string> held_;
  TimerId guideTimer_;
};

}  // namespace

void RegisterPhone(Ui& ui) {
  ui.AddClass<TelNotify>(UI_TELNOTIFY);
  ui.AddClass<TelDialog>(UI_TELDIALOG);
}

}  // namespace perlan::client

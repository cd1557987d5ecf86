// The welfare pop-up: an envelope that shakes until the player takes it, or until the welfare can't be taken.
#include "client/red_envelope/ui/screens.h"
#include "client/red_envelope/windows.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/red_envelope/red_envelope.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// One cycle: the envelope at the panel's centre tilts to 25, to -25 and back, and the cycle ends at 2 s.
const ActionList RED_ANIMATION{
    {.control = "BtnGetWelfare", .action = Act::SHOW, .delay = 0},
    {.control = "BtnGetWelfare", .action = Act::POS, .delay = 0, .param1 = 0.5, .param2 = 0.5},
    {.control = "BtnGetWelfare", .action = Act::ROTATE_TO, .delay = 0, .time = 0.5, .param1 = 25},
    {.control = "BtnGetWelfare", .action = Act::ROTATE_TO, .delay = 0.5, .time = 0.5, .param1 = -25},
    {.control = "BtnGetWelfare", .action = Act::ROTATE_TO, .delay = 1, .time = 0.5, .param1 = 0},
    {.control = "BtnGetWelfare", .action = Act::SHOW, .delay = 2},
};

class FixedTimeWelfare final : public Window {
 public:
  using Window::Window;

  bool OnOpen(int id) {
    const core::FixedTimeWelfareSetting* welfare = core.Get<core::RedEnvelope>().GetFixedTimeWelfareSetting(id);
    if (!welfare) return false;
    FTWSetting = *welfare;
    AnimationStatus = false;
    StartCycle();
    OnClick("BtnGetWelfare", [this] { Claim(); });
    return true;
  }

 protected:
  void OnRefresh() override {
    if (!core.Get<core::RedEnvelope>().CanGetFixedTimeWelfare(FTWSetting.id, game.Now())) Close();
  }

 private:
  // The next cycle starts when one ends, for as long as the pop-up shows.
  void StartCycle() {
    if (AnimationStatus) return;
    AnimationStatus = true;
    Bind("PnlWelfare").SpawnActions(RED_ANIMATION, [this] {
      AnimationStatus = false;
      StartCycle();
    });
  }

  void Claim() {
    const TimeStamp now = game.Now();
    if (core.Get<core::Me>().GetFixedTimeWelfareInfo(FTWSetting.id)) {
      return game.Get<Ui>().Notice("提示", "当前红包已领取，无法重复领取！");
    }
    if (!Time::InDuringTime(now, FTWSetting.start_time, FTWSetting.end_time)) {
      return game.Get<Ui>().Notice("提示", "当前红包不在可领取时间！");
    }
    if (!game.Get<Client>().PostSync(core::action::FIXED_TIME_WELFARE, {.id = FTWSetting.id}, Send::Now)) return;
    game.Get<Ui>().ShowWaiting();
    Close();
  }

  core::FixedTimeWelfareSetting FTWSetting;
  bool AnimationStatus = false;
};

}  // namespace

void RegisterFixedTimeWelfare(Ui& ui) { ui.AddClass<FixedTimeWelfare>(UI_FIXED_TIME_WELFARE); }

}  // namespace perlan::client

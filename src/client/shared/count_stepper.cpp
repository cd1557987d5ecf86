/*
 * Every change of the count, by button, typed number or Show, ends in Set, which clamps it,
 * switches the two step buttons and then runs the callback.
 */
#include "client/shared/count_stepper.h"

#include <algorithm>

#include "client/ui/window.h"

namespace perlan::client {
namespace {

constexpr int COUNT_DIGITS = 3;

}  // namespace

CountStepper::CountStepper(Window& window, Callback changed, const StepperControls& controls)
    : changed_(std::move(changed)),
      less_(window.Bind<Button>(controls.less)),
      more_(window.Bind<Button>(controls.more)),
      input_(window) {
  less_.OnClick([this] { Set(count_ - 1); });
  more_.OnClick([this] { Set(count_ + 1); });
  window.OnClick(controls.all, [this] { Set(bound_); });
  if (controls.typed.empty()) return;
  window.OnClick(controls.typed, [this] {
    // A text that is no number counts as 0, which Set lifts to `least_`.
    input_.AskNumber(count_, COUNT_DIGITS, [this](std::optional<int> count) { Set(count.value_or(0)); });
  });
}

void CountStepper::Show(int count, int least, int bound) {
  least_ = least;
  // std::clamp needs its low end no higher than its high end, so a bound of 0 with a least of 2
  // becomes 2.
  bound_ = std::max(bound, least);
  Set(count);
}

void CountStepper::Set(int count) {
  count_ = std::clamp(count, least_, bound_);
  less_.SetEnabled(count_ > least_);
  more_.SetEnabled(count_ < bound_);
  changed_();
}

}  // namespace perlan::client

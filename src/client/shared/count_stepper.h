// How many to buy, sell or send: one less, one more, all, or a typed number, from 0 up to a bound.
#pragma once

#include <string_view>

#include "client/shared/input_box.h"
#include "client/ui/controls.h"

namespace perlan::client {

struct StepperControls {
  std::string_view less = "BtnDec";
  std::string_view more = "BtnInc";
  std::string_view all = "BtnMax";
  std::string_view typed = "";  // the button that asks for a number, if there is one
};

class CountStepper {
 public:
  // The most that three digits can say.
  static constexpr int MOST = 999;

  // `changed` shows the count and what it costs.
  CountStepper(Window& window, Callback changed, const StepperControls& controls = {});

  void Show(int count, int bound) { Show(count, 0, bound); }
  // With `least` at the bound the count is fixed.
  void Show(int count, int least, int bound);

  int count() const { return count_; }
  int bound() const { return bound_; }

 private:
  void Set(int count);

  const Callback changed_;
  Button less_;
  Button more_;
  InputBox input_;
  int count_ = 0;
  int least_ = 0;
  int bound_ = 0;
};

}  // namespace perlan::client

// The phone's date picker, polled for a screen: `DatePicker picker_{*this};`.
#pragma once

#include <functional>
#include <optional>

#include "host/phone.h"

namespace perlan::client {

class Window;

// The callback runs only while the window is open, and only when a date was picked.
class DatePicker {
 public:
  using Picked = std::function<void(const host::PickedDate& date)>;

  explicit DatePicker(Window& window);
  DatePicker(const DatePicker&) = delete;
  DatePicker& operator=(const DatePicker&) = delete;

  // Whether the picker opened.
  bool Ask(std::optional<host::PickedDate> initial, Picked picked);
  bool IsWaiting() const { return picked_ != nullptr; }

 private:
  void Poll();

  Window& window_;
  Picked picked_;
};

}  // namespace perlan::client

#include "client/shared/date_picker.h"

#include "client/game.h"
#include "client/ui/window.h"

namespace perlan::client {

DatePicker::DatePicker(Window& window) : window_(window) {
  window.EachFrame([this] { Poll(); });
}

bool DatePicker::Ask(std::optional<host::PickedDate> initial, Picked picked) {
  if (!window_.IsOpen() || !window_.owner().host.phone.AsyncDatePicker(initial)) return false;
  picked_ = std::move(picked);
  return true;
}

// The picker gives nothing until the player has chosen; a cancelled picker never answers, and the next Ask replaces it.
void DatePicker::Poll() {
  if (!IsWaiting()) return;
  const std::optional<host::PickedDate> date = window_.owner().host.phone.GetDatePickerResult();
  if (!date) return;
  std::exchange(picked_, {})(*date);
}

}  // namespace perlan::client

/*
 * Opens the phone's input box and asks for its result once a frame, until it is done or given up.
 * The three ways to ask share Open, which stores the callbacks that Poll later runs; a stored
 * `typed_` is what marks a request as waiting.
 */
#include "client/shared/input_box.h"

#include "client/game.h"
#include "client/ui/window.h"
#include "host/phone.h"

namespace perlan::client {

std::string FilterReturn(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\n", ""), "\r", ""); }

InputBox::InputBox(Window& window) : window_(window) {
  window.EachFrame([this] { Poll(); });
}

bool InputBox::Ask(TextPiece initial, int maxChars, Typed typed, Callback cancelled) {
  return Open(Text(initial), maxChars, false, std::move(typed), std::move(cancelled));
}

bool InputBox::AskPassword(std::string_view initial, int maxChars, Typed typed) {
  return Open(initial, maxChars, true, std::move(typed), {});
}

bool InputBox::AskNumber(int initial, int maxChars, std::function<void(std::optional<int>)> typed) {
  return Ask(initial, maxChars, [typed = std::move(typed)](const std::string& text) {
    // A line break must not spoil the number. "12.7" gives 12, and "abc" still runs the callback,
    // with nothing in it.
    const auto number = ToNumber(FilterReturn(text));
    typed(number ? std::optional(FloorToInt(*number)) : std::nullopt);
  });
}

bool InputBox::Open(std::string_view initial, int maxChars, bool masked, Typed typed, Callback cancelled) {
  // When the box doesn't open, the callbacks of an earlier request stay as they were.
  if (!window_.IsOpen() || !window_.owner().host.phone.AsyncInputBox(initial, maxChars, masked)) return false;
  typed_ = std::move(typed);
  cancelled_ = std::move(cancelled);
  return true;
}

void InputBox::Poll() {
  if (!IsWaiting()) return;
  const host::InputBoxResult result = window_.owner().host.phone.GetInputBoxResult();
  if (result.status == host::Poll::Pending) return;
  // Both are taken out before either runs, so a callback may ask again without its new request
  // being cleared afterwards.
  const Typed typed = std::exchange(typed_, {});
  const Callback cancelled = std::exchange(cancelled_, {});
  if (result.status == host::Poll::Done) {
    typed(result.text);
  } else if (cancelled) {
    cancelled();
  }
}

}  // namespace perlan::client

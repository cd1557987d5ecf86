// The phone's text input box, polled for a screen: `InputBox input_{*this};`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "client/ui/window_id.h"

namespace perlan::client {

class Window;

// What the player typed, without its line breaks.
std::string FilterReturn(std::string_view text);

// The callbacks run only while the window is open. Each Ask answers whether the box opened.
class InputBox {
 public:
  using Typed = std::function<void(const std::string& text)>;

  explicit InputBox(Window& window);
  InputBox(const InputBox&) = delete;
  InputBox& operator=(const InputBox&) = delete;

  // The text comes as it was typed: neither trimmed nor without its line breaks.
  bool Ask(TextPiece initial, int maxChars, Typed typed, Callback cancelled = {});
  bool AskPassword(std::string_view initial, int maxChars, Typed typed);
  // Rounded down; nothing for a text that is no number.
  bool AskNumber(int initial, int maxChars, std::function<void(std::optional<int> number)> typed);

  bool IsWaiting() const { return typed_ != nullptr; }

 private:
  bool Open(std::string_view initial, int maxChars, bool masked, Typed typed, Callback cancelled);
  void Poll();

  Window& window_;
  Typed typed_;
  Callback cancelled_;
};

}  // namespace perlan::client

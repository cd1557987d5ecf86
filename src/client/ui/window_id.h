// How a window is named from outside: all that a caller needs to open it, close it or reach it while it is open.
#pragma once

#include <functional>
#include <string_view>

namespace perlan::client {

using Callback = std::function<void()>;

// A window id whatever its arguments.
struct WindowKey {
  std::string_view name;

  bool operator==(const WindowKey&) const = default;
};

struct NoArgs {};

// `Args` is what the screen's `OnOpen` takes. `Api` is an interface that the screen implements for other groups.
template <class Args = NoArgs, class Api = void>
struct WindowId : WindowKey {
  constexpr explicit WindowId(std::string_view id) : WindowKey{id} {}
};

}  // namespace perlan::client

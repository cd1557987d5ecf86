// Every window of the game, with its class and how it behaves among the others.
#pragma once

#include <span>
#include <string_view>

#include "client/ui/window_id.h"

namespace perlan::client {

// Pop-ups of these kinds wait for one another, so that none covers another.
enum WindowKind : int {
  WINDOW_CONF_NONE,
  WINDOW_CONF_LEFT,
  WINDOW_CONF_RIGHT,
  WINDOW_CONF_ALWAYS,
  WINDOW_CONF_TOPMOST
};

struct WindowRow {
  enum Flag { PLAIN = 0, BG = 1, RAISES_REWARDS = 2, HIDES_ARROW = 4 };

  std::string_view id;
  std::string_view ClassName;  // also names the layout file
  int flags = PLAIN;
  WindowKind kind = WINDOW_CONF_NONE;

  bool ShowBgFlag() const { return flags & BG; }
  bool SceneObjUpPriority() const { return flags & RAISES_REWARDS; }
  bool HidesGuideArrow() const { return flags & HIDES_ARROW; }
};

std::span<const WindowRow> GetWindowList();
const WindowRow* FindWindowRow(std::string_view id);
// An id without a row is a programming error.
const WindowRow& GetWindowRow(std::string_view id);

// For a window that settings name. The caller vouches for the arguments.
template <class Args = NoArgs, class Api = void>
WindowId<Args, Api> WindowNamed(std::string_view id) {
  return WindowId<Args, Api>(GetWindowRow(id).id);
}

}  // namespace perlan::client

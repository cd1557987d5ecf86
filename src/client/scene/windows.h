// The dialogue window, and the windows that cover a change of scene.
#pragma once

#include <string>

#include "client/npc/dialogue.h"
#include "client/scene/settings.h"
#include "client/ui/window_id.h"

namespace perlan::client {

// Opened through Scene::Dialog.
struct ChatArgs {
  Point tbMouthPos;  // what the camera zooms in on
  Number nZoom = 1;
  Point tbChatPos;
  Dialogue dialogue;
  Callback restoreBubble;
};
inline constexpr WindowId<ChatArgs> UI_CHAT{"UI_CHAT"};

struct FlightRecord {
  std::string origin;
  std::string destination;
  Vehicle vehicle = BY_PLANE;
};

struct LoadingFlightArgs {
  FlightRecord flight;
  Callback arrived;  // once: when the line has been drawn, or else when the window closes
};
inline constexpr WindowId<LoadingFlightArgs> UI_LOADINGFLIGHT{"UI_LOADINGFLIGHT"};

struct LoadingRecallArgs {
  std::string text;
  bool growUp = false;
};
inline constexpr WindowId<LoadingRecallArgs> UI_LOADINGRECALL{"UI_LOADINGRECALL"};

}  // namespace perlan::client

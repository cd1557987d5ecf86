// The windows of the main screen and the player's panels.
#pragma once

#include <optional>

#include "client/ui/window_id.h"

namespace perlan::client {

enum RightMenuStatus : int { RIGHTMENU_STATUS_MENUBTN_HIDE, RIGHTMENU_STATUS_MENUBTN_SHOW };

struct RightMenuArgs {
  std::optional<RightMenuStatus> nStatus;
};

class RightMenuApi {
 public:
  virtual ~RightMenuApi() = default;

  // Slides the menu button out of the way of a banner, or back.
  virtual void Reopen(RightMenuStatus status) = 0;
};

inline constexpr WindowId<RightMenuArgs, RightMenuApi> UI_RIGHTMENU{"UI_RIGHTMENU"};

inline constexpr WindowId<> UI_ATTRIBUTE{"UI_ATTRIBUTE"};
inline constexpr WindowId<> UI_LEFTBAR{"UI_LEFTBAR"};
inline constexpr WindowId<> UI_LEFTUNIT{"UI_LEFTUNIT"};
inline constexpr WindowId<> UI_MAIN{"UI_MAIN"};
inline constexpr WindowId<> UI_MSGNOTIFY{"UI_MSGNOTIFY"};
inline constexpr WindowId<> UI_SYSTEMSETTING{"UI_SYSTEMSETTING"};

}  // namespace perlan::client

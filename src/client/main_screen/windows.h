// The windows of the main screen and the player's panels.
#pragma once

#include <optional>

#include "client/ui/window_id.h"
#include "client/ui/windows.h"
#include "core/constants.h"

namespace perlan::client {

// The least fame rank that may board the private plane.
inline constexpr int PLANE_OPEN_RANK = 6;
// From this level the starter edition's bar offers the full package.
inline constexpr int STARTER_TIPS_UPGRADE_LEVEL = 10;

struct RightMenuArgs {
  std::optional<RightMenuStatus> nStatus;
};

class RightMenuApi {
 public:
  virtual ~RightMenuApi() = default;

  // Slides the menu button out of the way of a banner, or back.
  virtual void Reopen(RightMenuStatus status) = 0;
  // The party club's strip, hidden while the achievement banner shows.
  virtual void SetBeeMenuStatus(bool /*shown*/) {}
};

inline constexpr WindowId<RightMenuArgs, RightMenuApi> UI_RIGHTMENU{"UI_RIGHTMENU"};

class LeftBarApi {
 public:
  virtual ~LeftBarApi() = default;

  // Whether the plane button was laid out as shown in this scene.
  virtual bool GetShowPlaneStatus() const = 0;
  // Shows the private plane's one-time guide when it is due.
  virtual void SetPlaneGuide() = 0;
};

inline constexpr WindowId<NoArgs, LeftBarApi> UI_LEFTBAR{"UI_LEFTBAR"};

class LeftUnitApi {
 public:
  virtual ~LeftUnitApi() = default;

  // After a party notice: rebuilds the chat strip, at most every 1.5 seconds.
  virtual void UpdateMsgList() = 0;
  // After a change of the coin flags of the party club or the besties.
  virtual void UpdateBeeCoin() = 0;
};

inline constexpr WindowId<NoArgs, LeftUnitApi> UI_LEFTUNIT{"UI_LEFTUNIT"};

struct AttributeArgs {
  std::optional<int> nPageNo;
  std::optional<core::Sex> nSex;  // of the child to show
};
inline constexpr WindowId<AttributeArgs> UI_ATTRIBUTE{"UI_ATTRIBUTE"};

inline constexpr WindowId<> UI_MAIN{"UI_MAIN"};
inline constexpr WindowId<> UI_MSGNOTIFY{"UI_MSGNOTIFY"};
inline constexpr WindowId<> UI_SYSTEMSETTING{"UI_SYSTEMSETTING"};

}  // namespace perlan::client

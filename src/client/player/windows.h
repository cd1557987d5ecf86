// The windows of the player's own affairs.
#pragma once

#include <string>

#include "client/ui/window_id.h"
#include "core/constants.h"

namespace perlan::client {

struct ChangeNameArgs {
  core::Sex nSex = core::PLAYER_FEMALE;
  std::function<void(const std::string& name)> fnCallback;  // when the screen closes on a name that was sent
};
inline constexpr WindowId<ChangeNameArgs> UI_CHANGE_NAME{"UI_CHANGE_NAME"};

}  // namespace perlan::client

// The windows of friends.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_FRIEND{"UI_FRIEND"};

}  // namespace perlan::client

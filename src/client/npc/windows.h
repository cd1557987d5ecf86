// The windows of talks with NPCs.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_CHAT{"UI_CHAT"};

}  // namespace perlan::client

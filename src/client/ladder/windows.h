// The windows of the leaderboards.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_LEADERBOARD{"UI_LEADERBOARD"};

}  // namespace perlan::client

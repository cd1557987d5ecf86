// The windows of the leaderboards.
#pragma once

#include <optional>

#include "client/ui/window_id.h"

namespace perlan::client {

// The page to show, 1 top female fame, 2 baby fans, 3 level.
inline constexpr WindowId<std::optional<int>> UI_LEADERBOARD{"UI_LEADERBOARD"};

}  // namespace perlan::client

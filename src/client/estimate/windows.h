// The windows of magazine shoots.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_ESTIMATE{"UI_ESTIMATE"};
inline constexpr WindowId<> UI_ORDERESTIMATE{"UI_ORDERESTIMATE"};

}  // namespace perlan::client

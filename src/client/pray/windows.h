// The windows of prayer.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_PRAY{"UI_PRAY"};

}  // namespace perlan::client

// The windows of achievements.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_ACHIEVEMENT{"UI_ACHIEVEMENT"};
inline constexpr WindowId<> UI_ACHIEVENOTIFY{"UI_ACHIEVENOTIFY"};

}  // namespace perlan::client

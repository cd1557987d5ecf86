// The windows of the new-player guide.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_GUIDEARROW{"UI_GUIDEARROW"};
inline constexpr WindowId<> UI_GUIDECOVER{"UI_GUIDECOVER"};
inline constexpr WindowId<> UI_GUIDECOVER2{"UI_GUIDECOVER2"};

}  // namespace perlan::client

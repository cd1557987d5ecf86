// The windows of travel between scenes.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_LOADINGFLIGHT{"UI_LOADINGFLIGHT"};
inline constexpr WindowId<> UI_LOADINGRECALL{"UI_LOADINGRECALL"};

}  // namespace perlan::client

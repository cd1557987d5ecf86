// The windows of presents.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_PRESENT{"UI_PRESENT"};

}  // namespace perlan::client

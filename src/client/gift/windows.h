// The windows of gifts.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_GIFT{"UI_GIFT"};

}  // namespace perlan::client

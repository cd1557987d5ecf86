// The windows of the costume shops.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_SHOP{"UI_SHOP"};
inline constexpr WindowId<> UI_SHOP_ADVANCE{"UI_SHOP_ADVANCE"};

}  // namespace perlan::client

// The windows of the backpack and the item dialogs.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_EXCHANGE_LIST{"UI_EXCHANGE_LIST"};
inline constexpr WindowId<> UI_ITEM{"UI_ITEM"};
inline constexpr WindowId<> UI_ITEM_BUY{"UI_ITEM_BUY"};
inline constexpr WindowId<> UI_ITEM_DETAIL{"UI_ITEM_DETAIL"};
inline constexpr WindowId<> UI_ITEM_EXCHANGE{"UI_ITEM_EXCHANGE"};
inline constexpr WindowId<> UI_ITEM_MANUFACTURE{"UI_ITEM_MANUFACTURE"};
inline constexpr WindowId<> UI_ITEM_SELL{"UI_ITEM_SELL"};
inline constexpr WindowId<> UI_ITEM_SEND{"UI_ITEM_SEND"};

}  // namespace perlan::client

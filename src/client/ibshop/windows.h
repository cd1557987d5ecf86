// The windows of the mall.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

enum IbShopPage { IBSHOP_MONEY2, IBSHOP_MONEY1, IBSHOP_ENERGY };

struct IbShopArgs {
  IbShopPage nPage = IBSHOP_MONEY2;
  Callback fnCallback;  // when the mall closes
};
inline constexpr WindowId<IbShopArgs> UI_IBSHOP{"UI_IBSHOP"};

inline constexpr WindowId<> UI_CHARGE_ONE{"UI_CHARGE_ONE"};
inline constexpr WindowId<> UI_IBSHOP_SP{"UI_IBSHOP_SP"};
inline constexpr WindowId<> UI_SCENE_EFFECT{"UI_SCENE_EFFECT"};
inline constexpr WindowId<> UI_VIPTIPS{"UI_VIPTIPS"};

}  // namespace perlan::client

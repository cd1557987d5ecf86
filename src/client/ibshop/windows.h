// The windows of the mall.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

enum IbShopPage { IBSHOP_MONEY2, IBSHOP_MONEY1, IBSHOP_ENERGY };

struct IbShopArgs {
  IbShopPage nPage = IBSHOP_MONEY2;
  Callback fnCallback;  // when the mall closes
};
inline constexpr WindowId<IbShopArgs> UI_IBSHOP{"UI_IBSHOP"};

// What the mall opens in its own place in the new store-review build.
inline constexpr WindowId<IbShopArgs> UI_IBSHOP_SP{"UI_IBSHOP_SP"};

struct ChargeOneArgs {
  std::optional<int> nGoodsId;
};
inline constexpr WindowId<ChargeOneArgs> UI_CHARGE_ONE{"UI_CHARGE_ONE"};

struct EffectReceiver {
  std::string account;
  std::string name;
};

// The chat and the callback follow the close button only, and not a purchase.
struct SceneEffectArgs {
  std::optional<EffectReceiver> tbFriend;  // for a gift
  std::optional<int> nPageActive;          // the chat page to return to
  Callback fnCallback;
};
inline constexpr WindowId<SceneEffectArgs> UI_SCENE_EFFECT{"UI_SCENE_EFFECT"};

inline constexpr WindowId<> UI_VIPTIPS{"UI_VIPTIPS"};

}  // namespace perlan::client

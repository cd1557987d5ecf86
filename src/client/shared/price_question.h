// Prices as the player reads them.
#pragma once

#include <string>

#include "core/shared/goods.h"

namespace perlan::client {

inline constexpr char MONEY1_ICON[] = "image/ui/player/money1_size_1";
inline constexpr char MONEY2_ICON[] = "image/ui/player/money2_size_1";

// "120现金5钻石", without a part that is 0.
std::string PriceText(const core::Price& price);

}  // namespace perlan::client

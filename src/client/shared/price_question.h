// Prices as the player reads them, and the box that asks whether she will pay one.
#pragma once

#include <string>

#include "client/ui/window_id.h"
#include "core/shared/goods.h"

namespace perlan::client {

class Game;

inline constexpr char MONEY1_ICON[] = "image/ui/player/money1_size_1";
inline constexpr char MONEY2_ICON[] = "image/ui/player/money2_size_1";

// "120现金5钻石", without a part that is 0.
std::string PriceText(const core::Price& price);

// "确定" checks the money, which may offer the way to the mall, and then calls `pay`.
void AskToPay(Game& game, std::string title, std::string text, const core::Price& price, Callback pay);

}  // namespace perlan::client

// The classes of the mall's windows.
#pragma once

#include <string>
#include <vector>

#include "core/ibshop/settings.h"

namespace perlan::client {

class Game;
class Ui;

void RegisterIbShopScreens(Ui& ui);

void RegisterMall(Ui& ui);
void RegisterMallForReview(Ui& ui);
void RegisterChargeOne(Ui& ui);
void RegisterVipTips(Ui& ui);
void RegisterSceneEffect(Ui& ui);

// The goods that the mall lists, by id.
std::vector<const core::RechargeGoods*> ListMallGoods(const Game& game);

}  // namespace perlan::client

// What the event hub's pages and the returning player's share: the recharge prize's claim and the purchase of a
// goods line at its own prices.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/activity/pages.h"

namespace perlan::client {

// Owned, short of the recharge, or ready to claim, in that order. `claim` posts the claim; `refresh` follows an
// accepted one; the mall's button closes the hub.
void FillRechargeClaim(Game& game, RechargeRewardPage& page, const core::RechargePrize& prize, Number recharged,
                       std::function<bool()> claim, std::shared_ptr<EventHost> host, Callback refresh);

// The list prices of a goods line, lowered by its coupon; the money test. False, with the player told why, when it
// can't be bought.
bool CanBuyGoods(Game& game, const core::EventGoods& goods);

}  // namespace perlan::client

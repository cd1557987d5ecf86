// What events sell and give, and the purchase and the claim that a returning player's events share with them.
#pragma once

#include <span>

#include "core/shared/goods.h"

namespace perlan::core {

// Offers of items that come in numbers have id fields of their own.
enum class OfferKind { Single, DailyItem, Money3Item, Energy };

// One line of an event's shop. It is also the param of the purchase, of which the rules read only what is bought, how
// many and the coupon: prices and limits are always those of the event's own line.
struct EventGoods {
  Goods goods;  // of an energy offer, the item that pictures it
  OfferKind kind = OfferKind::Single;
  int energy = 0;

  int require_count = 0;  // event items for one
  Number require_money1 = 0;
  Number require_money2 = 0;
  Number require_money3 = 0;
  Number cost_money3 = 0;
  int limit_count = 0;  // 0 for no limit

  // In a random buy.
  int init_id = 0;
  int item_count = 0;
  int chance = 0;

  // Chosen by the player.
  std::optional<int> buy_count;
  std::optional<int> discount_item;

  void Describe(Fields& io);
};

// The line that a param names.
const EventGoods* FindOffer(std::span<const EventGoods> offers, const EventGoods& wanted);

// The order of the steps matters: 0.55 of 100 is 56.
Number DiscountedPrice(Number price, Number discount);

// Whether the coupon is good for each kind of money in the price.
bool CouponServes(const ItemSetting& coupon, const Price& price);

// Buys one goods of the list at its own prices, lowered by a "time_limited_buy" coupon unless it is an item.
bool BuyLimitedGoods(Core& core, std::span<const EventGoods> offers, const EventGoods& wanted, TimeStamp now);

// The one prize of a recharge event. Owning any part of it counts as having claimed it.
struct RechargePrize {
  Number require_recharge = 0;
  std::vector<Goods> goods;

  bool IsOwned(const View& core) const;
  // Gives all of it and logs that, or nothing when the settings lack a part.
  bool Grant(Core& core, TimeStamp now) const;

  void Describe(Fields& io);
};

}  // namespace perlan::core

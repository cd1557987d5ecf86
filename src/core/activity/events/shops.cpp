// The events that sell at fixed prices.
#include "core/activity/activity.h"
#include "core/activity/events/shop_event.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"

namespace perlan::core {
namespace {

// A limit of 0 or less means no limit. With a limit of 5 and 3 already bought, 2 more pass and 3
// don't. Comparing with what is left avoids adding two ints, which could overflow for a huge
// requested count.
bool WithinLimit(const EventGoods& offer, int bought, int more) {
  return offer.limit_count <= 0 || more <= offer.limit_count - static_cast<Number>(bought);
}

// Both shops that take paid diamonds accept only a coupon that is good for those.
const ItemSetting* FindMoney3Coupon(const Core& core, std::string_view type, int couponId, TimeStamp now) {
  // Null covers both a coupon that isn't usable for this event type and one that doesn't support
  // paid diamonds, so callers refuse the two alike.
  const ItemSetting* coupon = core.Get<Item>().GetUsableCoupon(type, now, couponId);
  return coupon && coupon->Supports(MONEY_TYPE_MONEY3) ? coupon : nullptr;
}

// Reads total_count from the player at the moment of the call, so it must run after AddItem for
// the total to include the purchase.
void LogItemForMoney3(const Core& core, int itemId, int count, Number price, std::optional<int> couponId) {
  core.RecordLog("buy_item", {{"item", itemId},
                              {"count", count},
                              {"total_count", core.Get<Me>().GetItemCount(itemId)},
                              {"money3", price},
                              {"discount_item", couponId}});
}

class TimeLimitedBuy final : public ShopEvent {
 public:
  using ShopEvent::ShopEvent;

 private:
  bool Buy(const EventSetting&, const EventGoods& offer, const EventGoods& wanted, TimeStamp now) override {
    // The matched offer is passed on as a list of one, so no other line of the event can be bought
    // by this request.
    return BuyLimitedGoods(core(), {&offer, 1}, wanted, now);
  }
};

// Items, so many of each a day. Every piece takes a coupon of its own.
class DailyBuy final : public ShopEvent {
 public:
  using ShopEvent::ShopEvent;

 private:
  void ReadShop(Fields& io, ShopTerms& shop) const override {
    ForEachGoodsSlot(io, GoodsKind::Item, SHOP_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
      // The reference holds only until the list grows again, so the whole offer is filled in
      // before the next slot is read.
      EventGoods& offer = shop.goods.emplace_back(EventGoods{goods, OfferKind::DailyItem});
      ReadPrice(io, slot.Column("_require_money1"), offer.require_money1);
      ReadPrice(io, slot.Column("_require_money2"), offer.require_money2);
      ReadPrice(io, slot.Column("_require_money3"), offer.require_money3);
      io.Required(slot.Column("_limit_count"), offer.limit_count);
    });
  }

  // Asks whether one more piece would fit today's limit. Owning the item doesn't matter, unlike in
  // the default check.
  bool IsOnSale(const EventSetting&, const EventGoods& offer, TimeStamp now) const override {
    return WithinLimit(offer, core().Get<Activity>().GetItemDailyBuyCount(offer.goods.id, now), 1);
  }

  bool Buy(const EventSetting&, const EventGoods& offer, const EventGoods& wanted, TimeStamp now) override {
    const int itemId = offer.goods.id;
    // A missing count becomes 0 and is refused just below, so a request here must state it.
    // Money3Buy takes a missing count as 1.
    const int count = wanted.buy_count.value_or(0);
    if (count < 1 || !WithinLimit(offer, core().Get<Activity>().GetItemDailyBuyCount(itemId, now), count)) return false;
    const std::optional<int> couponId = wanted.discount_item;
    const ItemSetting* coupon = couponId ? FindMoney3Coupon(core(), event_type::DAILY_BUY, *couponId, now) : nullptr;
    // Three pieces bought with a coupon need three of that coupon. This is settled before Pay, so
    // a refusal takes neither money nor coupons.
    if (couponId && (!coupon || core().Get<Me>().GetItemCount(*couponId) < count)) return false;
    const std::optional<Spent> spent = Pay(offer, count, coupon, now);
    if (!spent) return false;

    // Coupons go only after the payment has succeeded, one for each piece.
    if (couponId) core().Get<Me>().RemoveItem(*couponId, count);
    core().Get<Me>().AddItem(itemId, count);
    core().Get<Activity>().UpdateDailyBuyItem(itemId, count, now);
    // Must stay the same test as in Pay, because it picks the log that matches the currency taken
    // there.
    if (offer.require_money3 > 0) {
      LogItemForMoney3(core(), itemId, count, spent->money3, couponId);
    } else {
      LogGoodsPurchase(core(), offer.goods, *spent, {{"count", count}, {"discount_item", couponId}});
    }
    return true;
  }

  std::optional<Spent> Pay(const EventGoods& offer, int count, const ItemSetting* coupon, TimeStamp now) {
    // The coupon lowers the price of one piece, which is then multiplied: if it brings 10 down to
    // 8, three pieces cost 24.
    const auto total = [&](Number unitPrice) {
      return (coupon ? core().Get<Item>().GetRealPriceUseDiscount(unitPrice, coupon->id).price : unitPrice) * count;
    };
    // A price in paid diamonds takes precedence: when it is above 0, the money1 and money2 prices
    // are not charged.
    if (offer.require_money3 > 0) return PayMoney3(core(), total(offer.require_money3), now);
    const Price price{total(offer.require_money1), total(offer.require_money2)};
    // The coupon must also suit the price being charged. Returning nothing here makes Buy stop
    // before anything is paid or removed.
    if (coupon && !CouponServes(*coupon, price)) return std::nullopt;
    return PayPrice(core(), price, now);
  }
};

// Everything for paid diamonds; items, so many of each over the whole event.
class Money3Buy final : public ShopEvent {
 public:
  using ShopEvent::ShopEvent;

 private:
  void ReadShop(Fields& io, ShopTerms& shop) const override {
    // Serves costumes and star costumes alike, as the kind travels inside goods. Their price is
    // required, while an item's price and count may be left out.
    const auto readCostume = [&](Goods goods, const GoodsSlot& slot) {
      ReadPrice(io, slot.Column("_money3"), shop.goods.emplace_back(EventGoods{goods}).cost_money3);
    };
    ForEachGoodsSlot(io, GoodsKind::Costume, SHOP_SLOTS, readCostume);
    ForEachGoodsSlot(io, GoodsKind::Item, SHOP_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
      EventGoods& offer = shop.goods.emplace_back(EventGoods{goods, OfferKind::Money3Item});
      if (io.Has(slot.Column("_money3"))) ReadPrice(io, slot.Column("_money3"), offer.cost_money3);
      io.Optional(slot.Column("_count"), offer.limit_count);
    });
    ForEachGoodsSlot(io, GoodsKind::StarCostume, SHOP_SLOTS, readCostume);
  }

  // Star costumes alone don't keep the event shown.
  bool IsOnSale(const EventSetting& event, const EventGoods& offer, TimeStamp) const override {
    if (offer.goods.kind != GoodsKind::Item)
      return offer.goods.kind == GoodsKind::Costume && !OwnsGoods(core(), offer.goods);
    const ItemSetting* item = core().Get<Item>().GetItemSetting(offer.goods.id);
    // A unique item that the player has counts as sold, even if the limit would allow another.
    if (item && item->unique && OwnsGoods(core(), offer.goods)) return false;
    return WithinLimit(offer, core().Get<Activity>().GetMoney3BuyCount(event.id, offer.goods.id), 1);
  }

  bool Buy(const EventSetting& event, const EventGoods& offer, const EventGoods& wanted, TimeStamp now) override {
    const std::optional<int> couponId = wanted.discount_item;
    // Checked before the kinds part ways, so an unusable coupon also refuses an item purchase,
    // where a usable one would simply be ignored.
    if (couponId && !FindMoney3Coupon(core(), event_type::MONEY3_BUY, *couponId, now)) return false;
    // An absent count means one piece. Costumes don't look at the count at all.
    if (offer.goods.kind == GoodsKind::Item) return BuyItems(event.id, offer, wanted.buy_count.value_or(1), now);
    return BuyCostume(offer, couponId, now);
  }

  // A coupon is neither applied to items nor used up by them.
  bool BuyItems(int eventId, const EventGoods& offer, int count, TimeStamp now) {
    const int itemId = offer.goods.id;
    if (count < 1 || !WithinLimit(offer, core().Get<Activity>().GetMoney3BuyCount(eventId, itemId), count))
      return false;
    const std::optional<Spent> spent = PayMoney3(core(), offer.cost_money3 * count, now);
    if (!spent) return false;

    core().Get<Me>().AddItem(itemId, count);
    // Passes the pieces of this purchase, not a new total. The count is kept per event and item,
    // so the same item in another event has a limit of its own.
    core().Get<Activity>().SetMoney3BuyCount(eventId, itemId, count);
    LogItemForMoney3(core(), itemId, count, spent->money3, std::nullopt);
    return true;
  }

  bool BuyCostume(const EventGoods& offer, std::optional<int> couponId, TimeStamp now) {
    const Goods goods = offer.goods;
    if (OwnsGoods(core(), goods)) return false;
    const bool forStar = goods.kind == GoodsKind::StarCostume;
    // A costume uses the price from GetOwnBodyPrice if there is one, and otherwise the event's.
    // Star costumes pay the event's price in either case. The coupon is applied to whichever was
    // chosen.
    const Number price =
        forStar ? offer.cost_money3 : core().Get<Avatar>().GetOwnBodyPrice(goods.id).value_or(offer.cost_money3);
    const std::optional<Spent> spent =
        PayMoney3(core(), core().Get<Item>().GetRealPriceUseDiscount(price, couponId).price, now);
    if (!spent) return false;

    // Waits for the payment, so a failed purchase keeps the coupon.
    if (couponId) core().Get<Me>().RemoveItem(*couponId, 1);
    GrantGoodsWithNews(core(), goods);
    Record more{{"discount_item", couponId}};
    // Fame is logged for star costumes only, and only if the costume has a settings row.
    if (const CostumeSetting* row = core().Get<Avatar>().GetCostumeSetting(goods.id); row && forStar)
      more.Set("fame", row->fame);
    LogGoodsPurchase(core(), goods, *spent, std::move(more));
    return true;
  }
};

class Boutique final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    const std::optional<Number> refreshTime = event.GetNumber("refresh_time");
    const std::optional<Number> refreshPrice = event.GetNumber("refresh_money2");
    Ensure(refreshTime.has_value(), "refresh_time: missing");
    // The refresh price may be absent. It then counts as 0 for this check but is still passed on
    // as absent.
    Ensure(refreshPrice.value_or(0) >= 0, "refresh_money2: negative");
    // Handed to Activity as a whole, without the event's id. An open begin or end date is replaced
    // by the initial time.
    core().Get<Activity>().SetBoutiqueActivitySetting({event.begin_date.date.value_or(Time::GetInitTime()),
                                                       event.end_date.date.value_or(Time::GetInitTime()), *refreshTime,
                                                       refreshPrice});
  }

  bool OnAction(const EventSetting&, TimeStamp now, const Value& param) override {
    // The parameter is itself the number to buy, not an object with fields as in the other shops.
    return core().Get<Me>().BuyBoutiqueItem(Decode<int>(param, Place("param")), now);
  }
};

}  // namespace

void AddShopEvents(EventRegistry& registry, Core& core) {
  AddHandler<TimeLimitedBuy>(registry, core, event_type::TIME_LIMITED_BUY);
  AddHandler<DailyBuy>(registry, core, event_type::DAILY_BUY);
  AddHandler<Money3Buy>(registry, core, event_type::MONEY3_BUY);
  AddHandler<Boutique>(registry, core, event_type::BOUTIQUE);
}

}  // namespace perlan::core

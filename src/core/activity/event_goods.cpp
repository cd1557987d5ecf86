/*
 * Reads the lines of event shops and the prizes of recharge events, and carries out the purchase
 * and the claim. A purchase runs from FindOffer through the coupon and the list price to PayPrice,
 * and only a successful payment leads on to taking the coupon and granting the goods. A claim
 * likewise checks the whole prize before it gives the first part.
 */
#include "core/activity/event_goods.h"

#include <cmath>

#include "core/activity/event_terms.h"
#include "core/item/item.h"
#include "core/rules.h"
#include "core/view.h"

namespace perlan::core {
namespace {

constexpr std::pair<OfferKind, std::string_view> COUNTED_ITEM_KEYS[] = {{OfferKind::DailyItem, "daily_item_id"},
                                                                        {OfferKind::Money3Item, "money3_item_id"}};

// No field stores the kind: on reading, the id key that is present decides it, and on writing, the
// kind picks the key. Energy is tried first, then the counted items, and what is left is described
// as plain goods.
void DescribeId(Fields& io, EventGoods& offer) {
  if (io.reading() ? io.Has("energy") : offer.kind == OfferKind::Energy) {
    offer.kind = OfferKind::Energy;
    return io.Required("energy", offer.energy);
  }
  for (const auto& [kind, key] : COUNTED_ITEM_KEYS) {
    if (io.reading() ? !io.Has(key) : offer.kind != kind) continue;
    offer.kind = kind;
    offer.goods.kind = GoodsKind::Item;
    return io.Required(key, offer.goods.id);
  }
  offer.goods.Describe(io);
}

}  // namespace

void EventGoods::Describe(Fields& io) {
  DescribeId(io, *this);
  io.Sparse("require_count", require_count);
  io.Sparse("require_money1", require_money1);
  io.Sparse("require_money2", require_money2);
  io.Sparse("require_money3", require_money3);
  io.Sparse("cost_money3", cost_money3);
  io.Sparse("limit_count", limit_count);
  io.Sparse("init_id", init_id);
  io.Sparse("item_count", item_count);
  io.Sparse("chance", chance);
  io.Optional("buy_count", buy_count);
  io.Optional("discount_item", discount_item);
}

const EventGoods* FindOffer(std::span<const EventGoods> offers, const EventGoods& wanted) {
  return FindIf(offers, [&](const EventGoods& offer) {
    if (offer.kind != wanted.kind) return false;
    // The kinds must agree first, so an item offered as DailyItem does not match the same item
    // offered as Single. Energy has no id and is matched by its amount.
    return offer.kind == OfferKind::Energy ? offer.energy == wanted.energy : offer.goods == wanted.goods;
  });
}

// In binary floating point 0.55 * 100 comes out slightly above 55, and ceil raises even that trace
// to a full unit. Regrouping the factors would change which prices are rounded up.
Number DiscountedPrice(Number price, Number discount) { return std::ceil(price * (discount * 100) / 100); }

bool CouponServes(const ItemSetting& coupon, const Price& price) {
  // A money whose price is 0 asks nothing of the coupon, while a mixed price needs support for
  // both.
  return (price.cash <= 0 || coupon.Supports(MONEY_TYPE_MONEY1)) &&
         (price.diamonds <= 0 || coupon.Supports(MONEY_TYPE_MONEY2));
}

bool BuyLimitedGoods(Core& core, std::span<const EventGoods> offers, const EventGoods& wanted, TimeStamp now) {
  const Goods goods = wanted.goods;
  if (!FindOffer(offers, wanted) || OwnsGoods(core, goods)) return false;
  const std::optional<int> couponId = wanted.discount_item;
  const ItemSetting* coupon =
      couponId ? core.Get<Item>().GetUsableCoupon(event_type::TIME_LIMITED_BUY, now, *couponId) : nullptr;
  const std::optional<Price> listPrice = GetGoodsPrice(core, goods);
  // A coupon that was named but cannot be used refuses the purchase rather than selling at full
  // price. This holds for items too, though they leave on the next line without using it up.
  if ((couponId && !coupon) || !listPrice) return false;
  if (goods.kind == GoodsKind::Item) return core.Get<Me>().BuyItem(goods.id, 1, now);

  const Price price{core.Get<Item>().GetRealPriceUseDiscount(listPrice->cash, couponId).price,
                    core.Get<Item>().GetRealPriceUseDiscount(listPrice->diamonds, couponId).price};
  if (coupon && !CouponServes(*coupon, price)) return false;
  const std::optional<Spent> spent = PayPrice(core, price, now);
  if (!spent) return false;

  // The coupon goes only after the payment has succeeded, so a refused payment does not cost it.
  if (couponId) core.Get<Me>().RemoveItem(*couponId, 1);
  GrantGoodsWithNews(core, goods);
  // Costumes are logged even when nothing was spent, other goods only when something was.
  if (goods.kind == GoodsKind::Costume || *spent != Spent{}) {
    LogGoodsPurchase(core, goods, *spent, {{"discount_item", couponId}});
  }
  return true;
}

bool RechargePrize::IsOwned(const View& core) const {
  return FindIf(goods, [&](Goods part) { return OwnsGoods(core, part); }) != nullptr;
}

bool RechargePrize::Grant(Core& core, TimeStamp now) const {
  // All parts are looked up first because the loop below has no way to take back a grant.
  if (FindIf(goods, [&](Goods part) { return !GoodsExists(core, part); })) return false;
  Record entry{{"date", Time::FormatTime(core.calendar, now, Time::Parts::Date)}};
  for (const Goods part : goods) {
    GrantGoods(core, part);
    entry.Set(GoodsColumn(part.kind), part.id);
  }
  core.RecordLog("daily_recharge_reward", std::move(entry));
  return true;
}

void RechargePrize::Describe(Fields& io) {
  io.Required("require_recharge", require_recharge);
  for (const GoodsKind kind : GOODS_KINDS) {
    // The id is read straight into the entry just added, so a prize holds at most one part of each
    // kind.
    if (io.Has(GoodsKey(kind))) io.Required(GoodsKey(kind), goods.emplace_back(Goods{kind, 0}).id);
  }
}

}  // namespace perlan::core

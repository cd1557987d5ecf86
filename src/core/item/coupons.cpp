// The coupons that lower the prices of event shops.
#include <cmath>

#include "core/item/item.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

bool IsCoupon(const ItemSetting* item) { return item && item->type == ITEM_TYPE_ACTIVITY_DISCOUNT; }

// Whichever of end_date and deadline comes first closes the period.
bool IsValidAt(const ItemSetting& coupon, TimeStamp now) {
  return Time::InDuringDate(now, coupon.begin_date, std::min(coupon.end_date, coupon.deadline));
}

}  // namespace

UsableCoupons Item::GetActivityDiscountItem(std::string_view eventType, TimeStamp now,
                                            std::optional<MoneyType> money) const {
  UsableCoupons usable;
  for (const ItemSetting* coupon : GetItemSettingByType(ITEM_TYPE_ACTIVITY_DISCOUNT)) {
    if (!GetUsableCoupon(eventType, now, coupon->id) || (money && !coupon->Supports(*money))) continue;
    usable.items.insert(coupon->id);
    // Adds all kinds that the coupon supports, also when `money` asked for one: a coupon for cash
    // and diamonds, found by asking for cash, returns both.
    usable.moneyTypes.insert(coupon->moneyTypes.begin(), coupon->moneyTypes.end());
  }
  return usable;
}

const ItemSetting* Item::GetUsableCoupon(std::string_view eventType, TimeStamp now, int itemId) const {
  const ItemSetting* coupon = GetItemSetting(itemId);
  if (!IsCoupon(coupon) || !coupon->eventTypes.contains(eventType)) return nullptr;
  return IsValidAt(*coupon, now) && core().Get<Me>().GetItemCount(itemId) > 0 ? coupon : nullptr;
}

CouponPrice Item::GetRealPriceUseDiscount(Number price, std::optional<int> couponId,
                                          std::optional<TimeStamp> now) const {
  const ItemSetting* coupon = couponId ? GetItemSetting(*couponId) : nullptr;
  // No id, an unknown id and an item that is no coupon all end here, with the discount left at 10
  // tenths.
  if (!IsCoupon(coupon)) return {.price = price};
  // Rounds up: a price of 25 at 7 tenths is 17.5 and becomes 18. Without `now` no date is checked
  // and outOfDate stays false. Holding and event type are GetUsableCoupon's to check.
  return {std::ceil(price * coupon->discount / 10), coupon->discount, now && !IsValidAt(*coupon, *now)};
}

}  // namespace perlan::core

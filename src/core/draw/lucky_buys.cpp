/*
 * Handles the discount roll and the random boxes of the event shops. A request is checked and
 * leaves a pending field, and the answer clears that field and stores the result. The roll costs
 * nothing and keeps only its time, while a box is paid for at the request and refunded if the
 * server refuses it. tbRandomBuy holds the opened boxes by event and index; it tells both which
 * boxes are gone and how many free buys are left.
 */
#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/draw/draw.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {

// A roll that gave no discount may be tried again.
bool Draw::c2sGetDiscountBuy(TimeStamp now, const DiscountRoll& roll) {
  const EventSetting* event = core().Get<Activity>().GetEventSetting(event_type::DISCOUNT_BUY, roll.id);
  if (!event || !core().Get<Activity>().CheckEventIsActive(*event, now)) return false;
  // A discount below 1 has already been won and cannot be rolled again: 0.8 is refused, 1 may
  // roll. The pending time is shared by all events, so one roll waits at a time.
  if (core().Get<Activity>().GetBuyDiscount(roll.id) < 1 || state().tbGetDiscountBuyTime) return false;
  state().tbGetDiscountBuyTime = now;
  return true;
}

bool Draw::s2cGetDiscountBuy(const DiscountRoll& roll) {
  state().tbGetDiscountBuyTime.reset();
  if (roll.discount) state().tbDiscountBuy[roll.id] = *roll.discount;
  return true;
}

bool Draw::AwaitsDiscount() const { return state().tbGetDiscountBuyTime.has_value(); }

std::optional<int> Draw::GetRandomBuy(int eventId, int index) const {
  const int* initId = FindWithin(state().tbRandomBuy, eventId, index);
  return initId ? std::optional(*initId) : std::nullopt;
}

// The event must exist; c2sRandomBuy looks it up before it calls this.
FreeBuys Draw::IsRandomBuyFree(int eventId) const {
  const EventSetting& event =
      Require(core().Get<Activity>().GetEventSetting(event_type::RANDOM_BUY, eventId), "no such random buy");
  const auto* boxes = Find(state().tbRandomBuy, eventId);
  // Every opened box counts, paid or free. With a free_count of 2 and three boxes opened, left is
  // -1.
  const int left = event.Terms<ShopTerms>().free_count - (boxes ? Count(*boxes) : 0);
  return {left > 0, left};
}

bool Draw::c2sRandomBuy(TimeStamp now, const RandomBuyOrder& order) {
  const EventSetting* event = core().Get<Activity>().GetEventSetting(event_type::RANDOM_BUY, order.id);
  if (state().tbRandomBuyRcd || !event || !core().Get<Activity>().CheckEventIsActive(*event, now)) return false;
  const auto& shop = event->Terms<ShopTerms>();
  // The index must name goods of the shop whose box is not opened yet.
  if (!Nth(shop.goods, order.index) || GetRandomBuy(order.id, order.index)) return false;

  // Stays empty when no price applies or the payment fails, and then nothing is booked. A free buy
  // gets an empty Spent, which still counts as paid. The money3 price is tried only if the shop
  // has no money2 price.
  std::optional<Spent> spent;
  if (IsRandomBuyFree(order.id).isFree) {
    spent = Spent{};
  } else if (shop.money2 > 0) {
    spent = core().Get<Me>().CostMoney(0, shop.money2);
  } else if (shop.money3 > 0 && core().Get<Me>().CostMoney3(shop.money3)) {
    spent = Spent{.money3 = shop.money3};
  }
  if (spent) state().tbRandomBuyRcd = BookDraw(order.id, 1, *spent);
  return spent.has_value();
}

AsyncDropId Draw::s2cRandomBuy(const RandomBuyAnswer& answer) {
  return core().Get<Me>().AddAsyncDrop("random_buy", [this, answer] {
    if (const auto buy = std::exchange(state().tbRandomBuyRcd, std::nullopt)) DoneRandomBuy(*buy, answer);
    return true;
  });
}

void Draw::DoneRandomBuy(const PendingDraw& buy, const RandomBuyAnswer& answer) {
  // Nothing is stored for a refused buy, so the box stays closed and does not use up a free buy.
  if (answer.status != MSG_STATUS_SUCCESS) return core().Get<Me>().Refund(buy.spent);
  // A missing init_id is stored as 0, because the entry itself marks the box as opened.
  state().tbRandomBuy[answer.id][answer.index] = answer.info.init_id.value_or(0);
  core().Get<MoneyHistory>().UpdateSpendingRecord(buy.spent, answer.time);
  Record entry = GrantPrize(answer.info);
  entry.Merge({{"money2", buy.spent.money2}, {"money3", buy.spent.money3}});
  LogDraw("random_buy", buy, std::move(entry));
}

}  // namespace perlan::core

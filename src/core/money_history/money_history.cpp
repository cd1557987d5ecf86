/*
 * Records recharges and spending by logic day and answers what events and shops ask about them.
 * UpdateRechargeStatus spreads one bill over the monthly card, the day's total, the first-recharge
 * bonus, the purchase limit and the recharge bonus rules. The counting methods add up the entries
 * of maps keyed by day, so the time within a day is lost. All of this is kept in the player's
 * ActivityState, which the private state() reaches.
 */
#include <climits>

#include "core/activity/activity.h"
#include "core/ibshop/ibshop.h"
#include "core/money_history/money_history.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/rules.h"
#include "core/shared/goods.h"

namespace perlan::core {
namespace {

// Both ends count, and days without an entry add nothing. With entries for days 3, 5 and 9, a sum
// from 4 to 9 starts at 5 and takes 5 and 9. `amount` picks the number out of a day's entry.
template <class T, class Amount>
Number SumOfDays(const std::map<int, T>& days, int first, int last, Amount amount) {
  Number sum = 0;
  for (auto day = days.lower_bound(first); day != days.end() && day->first <= last; ++day) sum += amount(day->second);
  return sum;
}

template <class T, class Amount>
Number SumOfPeriod(const std::map<int, T>& days, TimeStamp from, TimeStamp to, Amount amount) {
  // Compares days, not moments, so two times on the same day pass in either order.
  Ensure(Time::CompareDay(from, to) <= 0, "a period that ends before it begins");
  return SumOfDays(days, Time::GetLogicDay(from), Time::GetLogicDay(to), amount);
}

// The units bought in the period that `now` lies in.
int BoughtInPeriod(const host::Calendar& calendar, const RechargeLimit& limit, const TimedCount* last, TimeStamp now) {
  if (!last) return 0;
  // A daily limit forgets the count on another day. Other limits count from begin_date and don't
  // look at `now`, so a purchase made before that date no longer weighs.
  const bool samePeriod = limit.type == RECHARGE_LIMIT_TYPE_DAILY
                              ? !IsNewDay(last->tbTime, now, Resets::OnOtherDay)
                              : Time::InDuringDate(last->tbTime, Time::MakeTime(calendar, limit.begin_date), {});
  return samePeriod ? last->nCount : 0;
}

}  // namespace

void MoneyHistory::UpdateRechargeStatus(int goodsId, int amount, TimeStamp now, std::optional<int> doubleEvent) {
  const RechargeGoods* goods = core().Get<IbShop>().GetRechargeSetting(goodsId);
  // Unknown goods leave the whole history unchanged.
  if (!goods) return;
  // The one-yuan pack counts with a fixed sum in place of its own reward. For other goods, a
  // reward_money3 of 60 bought 3 times makes 180.
  const Number diamonds = (IsOneYuanPack(goodsId) ? ONE_YUAN_PACK_RECHARGE : goods->reward_money3) * amount;
  if (goods->IsMonthCard()) ExtendRechargeDailyReturn(goodsId, Times(goods->lifetime, amount), now);
  UpdateDailyRecharge(diamonds, now);
  if (!doubleEvent) UpdateFirstRecharge(goodsId, now);
  UpdateRechargeLimit(goodsId, amount, now);
  core().Get<RechargeBonus>().UpdateSpecailRecharge(diamonds, now);
}

bool MoneyHistory::CheckFirstRecharge(int goodsId, TimeStamp now) const {
  const RechargeGoods* goods = core().Get<IbShop>().GetRechargeSetting(goodsId);
  if (!goods || goods->first_money2 == 0) return false;
  // A used bonus counts as available again as soon as a reset is due, because this const check may
  // run before ResetFirstRecharge has cleared the set.
  return !state().tbRecharge.tbFirstRechargeId.contains(goodsId) || DueFirstRechargeReset(now);
}

bool MoneyHistory::CheckRechargeLimit(int goodsId, TimeStamp now) const {
  const RechargeLimit* limit = FindBy(RECHAGE_LIMIT_TABLE, &RechargeLimit::goods, goodsId);
  // Goods without a limit row pass. With a count of 3, the answer is still true after 2 units and
  // false after 3.
  return !limit || BoughtInPeriod(core().calendar, *limit, Find(state().tbRechargeLimit, goodsId), now) < limit->count;
}

Number MoneyHistory::CountRechargeRecord(TimeStamp from, TimeStamp to) const {
  return SumOfPeriod(state().tbRechargeDaily, from, to, std::identity());
}

Number MoneyHistory::CountRechargeRecord(const EventSetting& event) const {
  const std::optional<TimeStamp> from = core().Get<Activity>().FormatDateTime(event.begin_date);
  const std::optional<TimeStamp> to = core().Get<Activity>().FormatDateTime(event.end_date);
  // A missing date leaves that side of the window open.
  return SumOfDays(state().tbRechargeDaily, from ? Time::GetLogicDay(*from) : INT_MIN,
                   to ? Time::GetLogicDay(*to) : INT_MAX, std::identity());
}

void MoneyHistory::UpdateSpendingRecord(const Spent& spent, TimeStamp now) {
  // Returns early so that the lookup below doesn't create an entry for a day without spending.
  // Negative amounts pass and lower the day's total.
  if (spent.money2 == 0 && spent.money3 == 0) return;
  SpendingRecord& day = state().tbSpending[Time::GetLogicDay(now)];
  day.money2 += spent.money2;
  day.money3 += spent.money3;
}

Number MoneyHistory::CountSpendingRecord(TimeStamp from, TimeStamp to, bool onlyMoney3) const {
  // A day with 40 money2 and 10 money3 counts as 50, or as 10 with onlyMoney3.
  return SumOfPeriod(state().tbSpending, from, to,
                     [&](const SpendingRecord& day) { return day.money3 + (onlyMoney3 ? 0 : day.money2); });
}

void MoneyHistory::ExtendRechargeDailyReturn(int goodsId, int days, TimeStamp now) {
  std::map<int, MonthCard>& cards = state().tbRecharge.tbDailyReturn;
  // A card that still runs keeps its start and gains days: 30 days extended by 30 last 60 from the
  // old start. Otherwise a new card starts now.
  if (MonthCard* card = Find(cards, goodsId); card && card->RunsOn(now)) return AddCount(card->nLifetime, days);
  cards[goodsId] = {.nLifetime = days, .tbStartTime = now};
}

void MoneyHistory::UpdateDailyRecharge(Number diamonds, TimeStamp now) {
  state().tbRechargeDaily[Time::GetLogicDay(now)] += diamonds;
}

void MoneyHistory::UpdateFirstRecharge(int goodsId, TimeStamp now) {
  // A due reset has to be applied before the insertion. Done later, it would wipe out this
  // purchase and make its bonus available a second time.
  ResetFirstRecharge(now);
  if (CheckFirstRecharge(goodsId, now)) state().tbRecharge.tbFirstRechargeId.insert(goodsId);
}

void MoneyHistory::UpdateRechargeLimit(int goodsId, int amount, TimeStamp now) {
  const RechargeLimit* limit = FindBy(RECHAGE_LIMIT_TABLE, &RechargeLimit::goods, goodsId);
  if (!limit) return;
  int bought = BoughtInPeriod(core().calendar, *limit, Find(state().tbRechargeLimit, goodsId), now);
  AddCount(bought, amount);
  // `bought` was 0 if a new period had begun, so the count restarts with this amount. The stored
  // time is what the next call judges the period by.
  state().tbRechargeLimit[goodsId] = {bought, now};
}

// The reset date, when it has come and has not been applied yet.
std::optional<TimeStamp> MoneyHistory::DueFirstRechargeReset(TimeStamp now) const {
  const std::optional<TimeStamp> date = Time::MakeTime(core().calendar, RESET_FIRST_RECHARGE_DATE.value_or(""));
  if (!date || Time::CompareDay(now, *date) < 0) return std::nullopt;
  // Compares the date with the last reset applied, not with `now`, so each date falls due once,
  // however late the player comes.
  return IsNewDay(state().tbRecharge.tbResetTime, *date, Resets::OnLaterDay) ? date : std::nullopt;
}

void MoneyHistory::ResetFirstRecharge(TimeStamp now) {
  const std::optional<TimeStamp> date = DueFirstRechargeReset(now);
  if (!date) return;
  // Stores the reset date itself, which is what makes DueFirstRechargeReset answer nothing for it
  // from then on.
  state().tbRecharge.tbResetTime = date;
  state().tbRecharge.tbFirstRechargeId.clear();
}

ActivityState& MoneyHistory::state() { return *player().activity; }
const ActivityState& MoneyHistory::state() const { return *player().activity; }

}  // namespace perlan::core

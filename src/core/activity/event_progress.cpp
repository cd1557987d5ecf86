/*
 * Records what the player has claimed and bought in events, all of it in state(). Getters read a
 * missing record as nothing done, and most setters create it, but a fund reward needs the
 * investment first. Daily records carry the time of their last change and expire by comparing it
 * with now, so no reset has to run at midnight.
 */
#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/rules.h"

namespace perlan::core {

// There is one record for all share events, so a claim counts for every event that had begun by then.
bool Activity::CheckShareEventStatue(const EventSetting& event) const {
  const std::optional<TimeStamp>& claimed = state().tbShareEvent;
  // With a claim on the 10th, an event that began on the 5th counts as claimed and one that begins
  // on the 12th does not.
  return claimed && Time::InDuringDate(*claimed, FormatDateTime(event.begin_date), {});
}

int Activity::GetItemDailyBuyCount(int itemId, TimeStamp now) const {
  const DailyBuyRecord& bought = state().tbBuyDailyItem;
  // A list from another day reads as 0 but stays in place until the next purchase clears it.
  return IsNewDay(bought.tbTime, now, Resets::OnOtherDay) ? 0 : FindOr(bought.tbList, itemId);
}

void Activity::UpdateDailyBuyItem(int itemId, int count, TimeStamp now) {
  if (count <= 0) return;
  DailyBuyRecord& bought = state().tbBuyDailyItem;
  // This must precede the new tbTime, or the old day would be forgotten and its counts carried
  // into today.
  if (IsNewDay(bought.tbTime, now, Resets::OnOtherDay)) bought.tbList.clear();
  bought.tbTime = now;
  AddCount(bought.tbList[itemId], count);
}

int Activity::GetMoney3BuyCount(int eventId, int itemId) const {
  const int* bought = FindWithin(state().tbMoney3BuyItem, eventId, itemId);
  return bought ? *bought : 0;
}

void Activity::SetMoney3BuyCount(int eventId, int itemId, int count) {
  Ensure(count > 0, "a purchase of nothing");
  AddCount(state().tbMoney3BuyItem[eventId][itemId], count);
}

bool Activity::GetInvestStatus(int eventId) const {
  const FundRecord* fund = Find(state().tbFund, eventId);
  return fund && fund->bInvest;
}

// The record is replaced as a whole, so a second call for the same event would empty its claimed
// rewards.
void Activity::SetInvestStatus(int eventId, TimeStamp now) { state().tbFund[eventId] = {true, now, {}}; }

bool Activity::GetFundRewardStatus(int eventId, int index) const {
  const FundRecord* fund = Find(state().tbFund, eventId);
  return fund && fund->tbReward.contains(index);
}

bool Activity::SetFundRewardStatus(int eventId, int index) {
  // Find is used instead of [], which would create a record for a player who never invested.
  FundRecord* fund = Find(state().tbFund, eventId);
  if (fund) fund->tbReward.insert(index);
  return fund != nullptr;
}

// By date, a reward that is not claimed on its day is lost.
const LoginEventReward* Activity::QueryLoginEventReward(const EventSetting& event, TimeStamp now) const {
  if (!CheckEventIsActive(event, now)) return nullptr;
  const auto& terms = event.Terms<LoginEventTerms>();
  const auto isLeft = [&](const LoginEventReward& reward) {
    return !GetLoginEventRewardStatus(event.id, reward.order);
  };
  if (terms.byDate) {
    // The first day takes the first reward: for a beginning on the 5th, the 7th gives a difference
    // of 2 and so the third. Position counts, not the order number, so orders 1, 2 and 4 still
    // fill three days in a row.
    const LoginEventReward* today = Nth(terms.reward, Time::CompareDay(now, *FormatDateTime(event.begin_date)) + 1);
    return today && isLeft(*today) ? today : nullptr;
  }
  const LoginEventRecord* record = Find(state().tbLoginEvent, event.id);
  // Without dates there is one reward a day at most, and the list's sorting makes the first
  // unclaimed one the next in order. A missed day loses nothing.
  if (record && !IsNewDay(record->reward_time, now, Resets::OnLaterDay)) return nullptr;
  return FindIf(terms.reward, isLeft);
}

bool Activity::GetLoginEventRewardStatus(int eventId, int order) const {
  const LoginEventRecord* record = Find(state().tbLoginEvent, eventId);
  return record && record->list.contains(order);
}

void Activity::SetLoginEventRewardStatus(int eventId, int order, TimeStamp now) {
  LoginEventRecord& record = state().tbLoginEvent[eventId];
  record.reward_time = now;
  record.list.insert(order);
}

Number Activity::GetBuyDiscount(int eventId) const { return FindOr(state().tbDiscountBuy, eventId, 1); }

// A factor on the price: 1, the full price, for an unknown event or a role without the needed
// home.
Number Activity::GetRareBuyDiscount(int eventId) const {
  const EventSetting* event = GetEventSetting(event_type::RARE_COSTUME_BUY, eventId);
  if (!event) return 1;
  const auto& shop = event->Terms<ShopTerms>();
  return core().Get<Me>().GetHomeInfo(shop.need_homeid) ? shop.discount : 1;
}

}  // namespace perlan::core

/*
 * Keeps the player's event records, daily marks and counters in ActivityInfo and answers what is
 * taken or left. Daily records are not emptied here when the day turns: readers compare the stored
 * time with now and treat a stale record as unused, and the next write starts it anew. A reader
 * and the writer of the same record therefore have to use the same day rule. Prices, allowances
 * and event rows come from the other rule groups.
 */
#include "core/me/activities.h"

#include "core/activity/activity.h"
#include "core/chat_pop/chat_pop.h"
#include "core/draw/draw.h"
#include "core/item/item.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/goods.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// A record of a later day, after the clock was put back, counts as today's.
template <class Daily>
bool IsOfToday(const std::optional<Daily>& record, TimeStamp now) {
  return record && !IsNewDay(record->tbTime, now, Resets::OnLaterDay);
}

// Gives today's record to write into. A missing or stale one is replaced by an empty one stamped
// now; one of today keeps its contents and its first time.
template <class Daily>
Daily& TurnDay(std::optional<Daily>& record, TimeStamp now) {
  if (!IsOfToday(record, now)) record = Daily{.tbTime = now};
  return *record;
}

}  // namespace

const ActivityInfo& MeActivities::GetActivityInfo() const { return *player().activity; }

int MeActivities::GetNowVipLevel() const { return player().tbBaseAttrib.nVipLevel; }

bool MeActivities::IsGetVipWelfare(TimeStamp now, int id) const {
  const VipWelfareRecord& taken = GetActivityInfo().tbVipWelfare;
  // The list still holds the ids of an earlier day until the next reward is taken, so the list
  // alone proves nothing without the day test.
  return !IsNewDay(taken.tbTime, now, Resets::OnOtherDay) && taken.tbList.contains(id);
}

void MeActivities::SetVipWelfareReward(TimeStamp now, int id) {
  VipWelfareRecord& taken = player().activity->tbVipWelfare;
  // The clearing has to come before tbTime is set: with the new time in place the record would
  // pass for today's, and old ids would block today's rewards.
  if (IsNewDay(taken.tbTime, now, Resets::OnOtherDay)) taken.tbList.clear();
  taken.tbList.insert(id);
  taken.tbTime = now;
}

bool MeActivities::IsGetStarterReward() const { return GetActivityInfo().bStarterReward; }

void MeActivities::SetStarterReward() { player().activity->bStarterReward = true; }

const ChatPops& MeActivities::GetChatPop() const { return GetActivityInfo().tbChatPop; }

bool MeActivities::GetChatPop(int id) const { return GetChatPop().tbList.contains(id); }

int MeActivities::GetCurChatPop() const { return GetChatPop().nWear; }

bool MeActivities::AddChatPop(int id, bool keepCurrent) {
  if (!core().Get<ChatPop>().GetChatPopSetting(id)) return false;
  // The id goes into the list first because UseChatPop refuses a bubble that is not there. With
  // keepCurrent the bubble is added but not worn, and the answer is still true.
  player().activity->tbChatPop.tbList.insert(id);
  return keepCurrent || UseChatPop(id);
}

bool MeActivities::UseChatPop(int id) {
  if (!GetChatPop(id)) return false;
  player().activity->tbChatPop.nWear = id;
  core().Get<Me>().SetUpdatePublic();
  return true;
}

int MeActivities::GetReportCount(TimeStamp now) const { return GetActivityInfo().tbReport.On(now); }

void MeActivities::AddReportCount(TimeStamp now) { player().activity->tbReport.Add(now); }

bool MeActivities::CheckDailyCostItem(int itemId, TimeStamp now) const {
  const std::optional<DailyCostRecord>& taken = GetActivityInfo().tbDailyCost;
  if (!IsOfToday(taken, now)) return false;
  const ItemSetting* item = core().Get<Item>().GetItemSetting(itemId);
  // A unique item that the player owns counts as taken even if it was never signed, but only when
  // a record of today exists; without one the answer above is already false.
  return (item && item->unique && core().Get<Item>().GetItemInfo(itemId)) || Contains(taken->tbItemList, itemId);
}

void MeActivities::SignDailyCostItem(int itemId, TimeStamp now) {
  TurnDay(player().activity->tbDailyCost, now).tbItemList.push_back(itemId);
}

int MeActivities::CheckDailyExchangeItem(int key, TimeStamp now) const {
  const std::optional<DailyExchangeRecord>& exchanged = GetActivityInfo().tbDailyExchange;
  return IsOfToday(exchanged, now) ? FindOr(exchanged->tbItemList, key) : 0;
}

void MeActivities::SignDailyExchangeItem(int key, int count, TimeStamp now) {
  AddCount(TurnDay(player().activity->tbDailyExchange, now).tbItemList[key], count);
}

std::optional<BoutiqueInfo> MeActivities::GetBoutiqueInfo() const {
  const BoutiqueActivitySetting* setting = core().Get<Activity>().GetBoutiqueActivitySetting();
  if (!setting) return std::nullopt;
  // A player without a saved record gets an empty one, so an answer of nothing depends on the
  // setting alone.
  return BoutiqueInfo{GetActivityInfo().tbBoutique.value_or(BoutiqueRecord{}), *setting};
}

void MeActivities::UpdateBoutique(const std::optional<BoutiqueRecord>& boutique) {
  player().activity->tbBoutique = boutique;
}

// Every refusal comes before the payment or is the payment's own, so a false answer means that no
// item was added and no offer was marked as sold.
bool MeActivities::BuyBoutiqueItem(int itemId, TimeStamp now) {
  const std::optional<BoutiqueInfo> boutique = GetBoutiqueInfo();
  if (!boutique || core().Get<Activity>().CheckBoutiqueRefresh(*boutique, now)) return false;
  // The server fills the list anew as it answers: until that answer has come, an offer here may be one that the
  // server's list no longer holds, or holds unsold.
  if (player().activity->nBoutiqueFillsAwaited > 0) return false;
  const Goods goods{GoodsKind::Item, itemId};
  const BoutiqueItemSetting* row = core().Get<Activity>().GetBoutiqueItemSetting(itemId);
  // A row with no price above 0 in either currency is refused, so an unpriced item cannot be had
  // for nothing.
  if (!row || (row->cost_money1 <= 0 && row->cost_money2 <= 0) || !GoodsExists(core(), goods)) return false;
  // This points into the player's own list, not into the info fetched above, so marking the offer
  // as sold below changes the player's record.
  BoutiqueOffer* offer = FindBy(player().activity->tbBoutique->tbList, &BoutiqueOffer::nItemId, itemId);
  if (!offer || offer->bSoldOut) return false;
  const std::optional<Spent> spent = PayPrice(core(), {row->cost_money1, row->cost_money2}, now);
  if (!spent) return false;

  core().Get<Me>().AddItem(itemId, row->item_count);
  offer->bSoldOut = true;
  LogGoodsPurchase(core(), goods, *spent, {{"count", row->item_count}});
  return true;
}

const JigsawRecord* MeActivities::GetJigsawInfo(int eventId) const { return Find(GetActivityInfo().tbJigsaw, eventId); }

// The span views the stored board and copies nothing, so it must not be kept beyond a change to
// that record.
std::span<const bool> MeActivities::GetPuzzle(int eventId) const {
  const JigsawRecord* board = GetJigsawInfo(eventId);
  return board ? board->tbNowPuzzleTable : std::span<const bool>();
}

std::span<const JigsawRewardEntry> MeActivities::GetPuzzleReward(int eventId) const {
  const JigsawRecord* board = GetJigsawInfo(eventId);
  return board ? board->tbNowRewardTable : std::span<const JigsawRewardEntry>();
}

const CircleDrawRecord* MeActivities::GetCircleDrawInfo(int drawId) const {
  return Find(GetActivityInfo().tbCircleDraw, drawId);
}

int MeActivities::GetFreeCircleDrawCount(TimeStamp now, int drawId) const {
  const CircleDrawSetting* wheel = core().Get<Draw>().GetCircleDrawSetting(drawId);
  if (!wheel) return 0;
  const CircleDrawRecord* record = GetCircleDrawInfo(drawId);
  const bool drewToday = record && !IsNewDay(record->tbLastSingleTime, now, Resets::OnLaterDay);
  // The count of an earlier day is ignored, not erased. The floor of 0 covers more draws than free
  // ones: with 1 free a day and 3 drawn today the answer is 0, not -2.
  return std::max(wheel->daily_free_count - (drewToday ? record->nTodayCount : 0), 0);
}

const CostLuckyRecord& MeActivities::GetCostLuckyInfo(int drawId) const {
  // One empty record is shared by all draws without an entry, so reading adds nothing to the
  // player's map.
  static const CostLuckyRecord unused;
  const CostLuckyRecord* record = Find(GetActivityInfo().tbCostLucky, drawId);
  return record ? *record : unused;
}

int MeActivities::GetCostLuckyFreeCount(int drawId, TimeStamp now) const {
  const CostLuckySetting* setting = core().Get<Draw>().GetCostLuckySetting(drawId);
  if (!setting) return 0;
  const CostLuckyRecord& record = GetCostLuckyInfo(drawId);
  // Unlike the wheel above, a record of any other day counts as unused, even one of a later day.
  const int used = IsNewDay(record.tbLastUseFreeTime, now, Resets::OnOtherDay) ? 0 : record.nTodayUseFreeCount;
  return std::max(setting->daily_free_count - used, 0);
}

int MeActivities::GetCostLuckyUseCount(int drawId) const {
  const CostLuckyRecord& record = GetCostLuckyInfo(drawId);
  // Free draws are counted apart from the others, so the total needs both; no day test applies
  // here.
  return record.nUseCount + record.nUseFreeCount;
}

// One reward a day, on any day whose own recharge reaches it: a day that is missed resets nothing.
SeriesRechargeDay MeActivities::GetSeriesRechargeDay(int eventId, TimeStamp now) const {
  const SeriesProgress progress = FindOr(GetActivityInfo().tbSeriesRecharge, eventId);
  // After a reward today the answer stays on that day, marked as taken. If day 2 was taken
  // yesterday, today offers day 3.
  if (!IsNewDay(progress.tbGetRewardTime, now, Resets::OnLaterDay)) return {progress.nGetRewardDay, true, false};
  const int next = progress.nGetRewardDay + 1;
  const SeriesRechargeSetting* row = core().Get<Activity>().GetSeriesRechargeSetting(eventId, next);
  // No row for the next day means that the series is finished, which is also reported as taken.
  if (!row) return {next, true, false};
  // Both ends of the range are now, so only today's recharge is measured against the row.
  return {next, false, core().Get<MoneyHistory>().CountRechargeRecord(now, now) >= row->need_recharge};
}

// Checks nothing itself: the caller has to have seen canTake from GetSeriesRechargeDay, and passes
// the day that it gave.
void MeActivities::SetSeriesRechargeReward(int eventId, int day, TimeStamp now) {
  player().activity->tbSeriesRecharge[eventId] = {now, day};
}

// With an allowance of 3, 1 use since the last reset and 5 at the top VIP level, the answer is 2
// left, 1 used and more with VIP.
LuckyCatCount MeActivities::GetLuckyCatLeftCount() const {
  const LuckyCatRecord& record = GetActivityInfo().tbLuckyCat;
  const int allowed = core().Get<Vip>().GetOwnVipSetting().lucky_cat;
  const int used = core().Get<Draw>().LuckyCatNeedReset(record.tbResetTime) ? 0 : record.nUseCount;
  return {allowed - used, used, core().Get<Vip>().GetVipLevelSetting(PLAYER_VIP_MAX)->lucky_cat > allowed};
}

void MeActivities::UseLuckyCatCount(int count, TimeStamp now) {
  LuckyCatRecord& record = player().activity->tbLuckyCat;
  // The reset comes before the count is added, or the old uses would carry over. Later uses leave
  // tbResetTime alone, so it keeps the time of the first use after a reset.
  if (core().Get<Draw>().LuckyCatNeedReset(record.tbResetTime)) record = {now, 0};
  AddCount(record.nUseCount, count);
}

}  // namespace perlan::core

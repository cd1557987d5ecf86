/*
 * Decides which recharge events apply to a purchase and keeps the player's record of them. The
 * getters look through the events of one type and return the bonus with its event id; the setters
 * then use that id to mark it as used, counted or claimed, which is what later getters test. The
 * number of a free order is drawn at random from the event's schedule of segments. The special
 * reward instead adds up diamonds over many recharges until its claim time is set.
 */
#include <cmath>

#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// The first segment that begins after the orders counted, with `base` moved to where it is counted from.
const FreeOrderSegment* NextSegment(std::span<const FreeOrderSegment> segments, Number counted, Number& base) {
  for (const FreeOrderSegment& segment : segments) {
    // A segment that has already begun is passed over. With two segments of 1 to 10 and 1 to 20
    // and 5 orders counted, the first fails as 1 is not above 5, base becomes 10, and the second
    // is returned as 11 is.
    if (base + segment.pstart > counted) return &segment;
    base += segment.pend;
  }
  return nullptr;
}

// After the schedule's end its looping segments repeat for ever.
std::optional<int> DrawFreeOrder(RandomBase& rand, const std::vector<FreeOrderSegment>& schedule, Number counted) {
  std::vector<FreeOrderSegment> loop;
  Number period = 0;
  for (const FreeOrderSegment& segment : schedule) {
    if (!segment.is_loop) continue;
    loop.push_back(segment);
    period += segment.pend;
  }

  Number base = 0;
  const FreeOrderSegment* next = NextSegment(schedule, counted, base);
  // A period above 0 also means that loop is not empty, so both the division and loop.front()
  // hold.
  if (!next && period > 0) {
    // Moves base to the start of the round that counted falls in, which may also be a step back.
    // With one looping segment of 1 to 10 and 25 counted, base is 10 after the schedule and
    // becomes 20.
    base += period * std::floor((counted - base) / period);
    // The first segment is repeated at the end because counted may lie past the start of the
    // round's last one. In the same example 21 is not above 25, but the copy starts at 31, so the
    // draw is made from base 30.
    loop.push_back(loop.front());
    next = NextSegment(loop, counted, base);
  }
  if (!next) return std::nullopt;
  return FloorToInt(base + rand.Random(next->pstart, next->pend));
}

}  // namespace

// The first event whose double is unused decides, even when it has none for this goods.
RechargeDouble RechargeBonus::GetRechargeDouble(TimeStamp now, int goodsId) const {
  for (const auto& [id, event] : core().Get<Activity>().GetEventSetting(event_type::RECHARGE_DOUBLE)) {
    // The entry that SetRechargeDouble makes is itself the mark of use; the time stored in it is
    // not looked at here.
    if (!core().Get<Activity>().CheckEventIsActive(event, now) || FindWithin(state().tbRechargeDouble, id, goodsId))
      continue;
    const Number times = FindOr(event.Terms<RechargeDoubleTerms>().double_list, goodsId);
    return times > 0 ? RechargeDouble{times, id} : RechargeDouble{};
  }
  return {};
}

void RechargeBonus::SetRechargeDouble(int eventId, int goodsId, TimeStamp now) {
  state().tbRechargeDouble[eventId][goodsId] = now;
}

std::optional<SingleRechargeReward> RechargeBonus::GetSingleRechargeReward(TimeStamp now, int goodsId) const {
  for (const auto& [id, event] : core().Get<Activity>().GetEventSetting(event_type::SINGLE_RECHARGE_REWARD)) {
    const auto* gift = Find(event.Terms<SingleRechargeTerms>().reward_list, goodsId);
    if (!gift || !core().Get<Activity>().CheckEventIsActive(event, now)) continue;
    const int* taken = FindWithin(state().tbSingleRechargeReward, id, goodsId);
    // Unlike the double, an event whose limit is reached does not end the search: with a limit of
    // 2 and 2 taken, the next event gets its chance.
    if (!taken || gift->limit_times == 0 || *taken < gift->limit_times) {
      return SingleRechargeReward{gift->item_id, gift->item_count, gift->limit_times, id};
    }
  }
  return std::nullopt;
}

void RechargeBonus::SetSingleRechargeReward(int eventId, int goodsId) {
  AddCount(state().tbSingleRechargeReward[eventId][goodsId], 1);
}

std::optional<RechargeFreeInfo> RechargeBonus::GetRechargeFreeInfo(int goodsId, TimeStamp now) const {
  for (const auto& [id, event] : core().Get<Activity>().GetEventSetting(event_type::RECHARGE_FREE)) {
    const auto* schedule = Find(event.Terms<RechargeFreeTerms>().rule, goodsId);
    if (schedule && !schedule->empty() && core().Get<Activity>().CheckEventIsActive(event, now)) {
      // Both pointers borrow, the record from the player's state and the event from the activity
      // settings, so the result should not be kept for long.
      return RechargeFreeInfo{FindWithin(state().tbRechargeFree, id, goodsId), &event};
    }
  }
  return std::nullopt;
}

void RechargeBonus::SetRechargeFreeInfo(int eventId, int goodsId, bool countOrder, std::optional<int> nextFree) {
  // Creates the record if there is none, so even a call that neither counts nor sets a number ends
  // the state in which record is null.
  RechargeFreeRecord& record = state().tbRechargeFree[eventId][goodsId];
  if (countOrder) AddCount(record.nBuyCount, 1);
  if (nextFree) record.nNextFreeCount = *nextFree;
}

std::optional<FreeOrder> RechargeBonus::GetNextRechargeFree(int goodsId, TimeStamp now, int added) const {
  const std::optional<RechargeFreeInfo> info = GetRechargeFreeInfo(goodsId, now);
  if (!info) return std::nullopt;
  const Number counted = static_cast<Number>(info->record ? info->record->nBuyCount : 1) + added;
  // A new number is drawn only when the count has reached the last one. With 3 bought and 5 as the
  // free order, added 0 gives nothing and added 2 draws again. Without a record the count starts
  // from 1 and this test is skipped.
  if (info->record && counted < info->record->nNextFreeCount) return std::nullopt;

  RandomBase rand = core().MakeRand(core().random.MakeSeed());
  const std::optional<int> number =
      DrawFreeOrder(rand, info->event->Terms<RechargeFreeTerms>().rule.at(goodsId), counted);
  if (!number) return std::nullopt;
  return FreeOrder{info->event->id, *number};
}

Number RechargeBonus::GetSpecailRechargeCount(int eventId) const {
  return FindOr(state().tbRechargeSpecial, eventId).count.value_or(0);
}

void RechargeBonus::SetSpecailRechargeGetTime(int eventId, TimeStamp now) {
  state().tbRechargeSpecial[eventId].time = now;
}

// An event in a chain opens the day after the one before it was claimed, or at once when that one's prize came from
// elsewhere.
bool RechargeBonus::CheckRechargeSpecialShow(int eventId, std::optional<int> preId, TimeStamp now) const {
  // An existing record means that the event has opened before, so it stays shown whatever happens
  // to its predecessor.
  if (!preId || state().tbRechargeSpecial.contains(eventId)) return true;
  const EventSetting* before = core().Get<Activity>().GetEventSetting(event_type::RECHARGE_REWARD_SPECIAL, *preId);
  // A predecessor that is no longer among the settings does not hold the chain back.
  if (!before) return true;
  if (const auto claimed = FindOr(state().tbRechargeSpecial, *preId).time)
    return IsNewDay(claimed, now, Resets::OnLaterDay);
  return before->Terms<RechargeRewardTerms>().IsOwned(core());
}

void RechargeBonus::UpdateSpecailRecharge(Number diamonds, TimeStamp now) {
  std::map<int, SpecialRecharge>& records = state().tbRechargeSpecial;
  for (const auto& [id, event] : core().Get<Activity>().GetEventSetting(event_type::RECHARGE_REWARD_SPECIAL)) {
    if (!core().Get<Activity>().CheckEventIsActive(event, now)) continue;
    // The record is made at the first recharge after the event opens, and that recharge counts in
    // the same pass: the count starts at 0 and 60 diamonds make it 60.
    if (!records.contains(id) && CheckRechargeSpecialShow(id, event.Terms<RechargeRewardTerms>().pre_id, now)) {
      records[id].count = 0;
    }
    // Once the claim time is set the count stands still, and a record without a count is left
    // alone.
    if (SpecialRecharge* record = Find(records, id); record && record->count && !record->time)
      *record->count += diamonds;
  }
}

ActivityState& RechargeBonus::state() { return *player().activity; }
const ActivityState& RechargeBonus::state() const { return *player().activity; }

}  // namespace perlan::core

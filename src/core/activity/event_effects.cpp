/*
 * Applies working events to the rest of the game: extra tasks, item drops, accelerations, the
 * lottery and the stars that take flowers. Most queries walk WorkingEvents for one type in the
 * order of ids, read that type's terms, and then either merge what they find or stop at the first
 * event that fits. UpdateLotteryRecord keeps the draw count on which GetLotteryMinGuarantee
 * depends. AddEventStar fills the windows that both star checks read through IsEventStar.
 */
#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

constexpr int FLOWERS_END_DAYS_EARLY = 7;

void AddDrop(std::map<int, int>& drops, int itemId, int count) {
  // The test comes before drops[itemId], which would otherwise leave an entry of 0 for an item
  // that does not drop.
  if (count > 0) AddCount(drops[itemId], count);
}

}  // namespace

int Activity::CalcEventExtraTaskNum(TimeStamp now) const {
  // Overlapping events do not add up here, unlike the drops below: extras of 2 and 3 give 3.
  int most = 0;
  for (const EventSetting* event : WorkingEvents(event_type::COLLECT_EXCHANGE, now)) {
    most = std::max(most, event->Terms<CollectExchangeTerms>().estimate_extra);
  }
  return most;
}

std::map<int, int> Activity::GetTaskEventItemDrop(TimeStamp now) const {
  std::map<int, int> drops;
  for (const EventSetting* event : WorkingEvents(event_type::COLLECT_EXCHANGE, now)) {
    const auto& terms = event->Terms<CollectExchangeTerms>();
    AddDrop(drops, terms.event_item, terms.estimate_drop);
  }
  return drops;
}

std::map<int, int> Activity::GetStageEventItemDrop(int stageId, int rank, TimeStamp now) const {
  std::map<int, int> drops;
  for (const EventSetting* event : WorkingEvents(event_type::COLLECT_EXCHANGE, now)) {
    const auto& terms = event->Terms<CollectExchangeTerms>();
    const int* count = Nth(terms.stage_rank_drop, rank);
    // An event without a stage_id fits any stage, since value_or falls back to the stage asked
    // about. A rank that the table lacks gives null and drops nothing.
    if (count && terms.stage_id.value_or(stageId) == stageId) AddDrop(drops, terms.event_item, *count);
  }
  return drops;
}

// The first event with a rate for the kind sets the speed-up, which lasts to the end of that day's hours.
void Activity::UpdateAcceleration(AccelerationKind kind, TimeStamp now) {
  // Nothing is added while this source already speeds up this kind, so repeated calls do not
  // stack.
  if (core().Get<Me>().CheckAcceleration(kind, PLAYER_ACCELERATION_SOURCE_ACTIVITY, now) > 0) return;
  const TimeStamp today = Time::GetDayStartTime(now);
  for (const EventSetting* event : WorkingEvents(event_type::DOUBLE_ACCELERATE, now)) {
    const auto& boost = event->Terms<BoostTerms>();
    // Hours count from the start of the day: hour_from 20 with hour_len 3 runs from 20 to 23, an
    // all-day boost from 0 to 24. Both dereferences need IsAllDay() to hold whenever either hour
    // is missing.
    const Number from = boost.IsAllDay() ? 0 : *boost.hour_from;
    const Number to = boost.IsAllDay() ? 24 : from + *boost.hour_len;
    core().Get<Me>().AddAcceleration(kind, PLAYER_ACCELERATION_SOURCE_ACTIVITY, FindOr(boost.rates, kind),
                                     Time::AddTime(today, {.hours = to}), now, Time::AddTime(today, {.hours = from}));
  }
}

std::optional<Number> Activity::GetLotteryDiscount(TimeStamp now, int lotteryType) const {
  for (const EventSetting* event : WorkingEvents(event_type::LOTTERY_DISCOUNTS, now)) {
    const auto& terms = event->Terms<LotteryDiscountTerms>();
    if (terms.type == lotteryType) return terms.discounts;
  }
  return std::nullopt;
}

// An event whose costumes are all owned has nothing more to raise.
Value Activity::GetLotteryChanceUp(TimeStamp now) const {
  for (const EventSetting* event : WorkingEvents(event_type::LOTTERY_CHANCE_UP, now)) {
    const std::vector<int>& costumes = event->Terms<ChanceUpTerms>().costumes;
    // An empty costume list passes too, as there is nothing in it to own.
    if (costumes.empty() || FindIf(costumes, [this](int id) { return !core().Get<Me>().GetCostumeStatus(id); })) {
      return event->fields["drop_reward"];
    }
  }
  return {};
}

std::optional<int> Activity::GetLotteryMinGuarantee(TimeStamp now) const {
  const std::optional<TimedCount>& draws = state().tbLotteryChanceUp;
  if (!draws) return std::nullopt;
  for (const EventSetting* event : WorkingEvents(event_type::LOTTERY_CHANCE_UP, now)) {
    // The count must match exactly: a guarantee at 30 draws is found at 30 and not at 31. If that
    // costume is already owned, the search goes on to the next event.
    const int* costume = Find(event->Terms<ChanceUpTerms>().min_guarantee, draws->nCount);
    if (costume && !core().Get<Me>().GetCostumeStatus(*costume)) return *costume;
  }
  return std::nullopt;
}

// The count starts again with each new event.
void Activity::UpdateLotteryRecord(TimeStamp now) {
  const std::vector<const EventSetting*> events = WorkingEvents(event_type::LOTTERY_CHANCE_UP, now);
  if (events.empty()) return;
  std::optional<TimedCount>& draws = state().tbLotteryChanceUp;
  // The working event with the lowest id decides. If it began on the 5th and the last draw was on
  // the 3rd, the count returns to 0 before this draw makes it 1.
  if (!draws || !Time::InDuringDate(draws->tbTime, FormatDateTime(events.front()->begin_date), {}))
    draws = TimedCount{};
  AddCount(draws->nCount, 1);
  draws->tbTime = now;
}

bool Activity::CheckLotteryLadderEventStatus(TimeStamp now, int lotteryType) const {
  const std::optional<int> type = GetEventType(event_type::SPECIAL_EVENT);
  return type && lotteryType == LOTTERY_RANK_TYPE && CheckEventStatus(*type, SPECIAL_EVENT_LOTTERY_RANK, now).working;
}

std::optional<OpenLottery> Activity::CheckLotteryTypeIsActive(TimeStamp now, int lotteryType) const {
  for (const auto& [id, event] : GetEventSetting(event_type::LOTTERY_TIME_LIMIT)) {
    // Only the type and the dates are asked here, not CheckEventStatus, so neither the handler's
    // rules nor the reviewer filter play a part.
    if (event.GetInt("lottery_type") == lotteryType && CheckEventIsActive(event, now)) {
      return OpenLottery{FormatDateTime(event.end_date)};
    }
  }
  return std::nullopt;
}

void Activity::AddEventStar(int starId, const EventSetting& event) {
  // The dates are kept as written, and a star can have several windows. Day counts become times
  // only when IsEventStar asks.
  GardenStarSetting[starId].emplace_back(event.begin_date, event.end_date);
}

bool Activity::CanSendFlowerToEventStar(TimeStamp now, int starId) const {
  return IsEventStar(now, starId, FLOWERS_END_DAYS_EARLY);
}

bool Activity::IsShowEventStar(TimeStamp now, int starId) const { return IsEventStar(now, starId, 0); }

bool Activity::IsEventStar(TimeStamp now, int starId, int daysBeforeEnd) const {
  const auto* windows = Find(GardenStarSetting, starId);
  return windows && FindIf(*windows, [&](const std::pair<EventDate, EventDate>& window) {
           const std::optional<TimeStamp> end = FormatDateTime(window.second);
           // The end is compared by days, so InDuringDate gets only the beginning. With an end on
           // the 20th, a margin of 7 makes the 13th the last day, and a margin of 0 includes the
           // 20th. Without an end the window stays open.
           return Time::InDuringDate(now, FormatDateTime(window.first), {}) &&
                  (!end || Time::CompareDay(*end, now) >= daysBeforeEnd);
         });
}

}  // namespace perlan::core

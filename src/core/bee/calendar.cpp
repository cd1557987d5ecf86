/*
 * Places a moment in the party week by its weekday and clock value, using BEE_RUN_TIME_LIST alone.
 * The window checks go through InWindow, which first asks IsBeeDay.
 */
#include "core/bee/bee.h"
#include "core/shared/clock_value.h"

namespace perlan::core {
namespace {

// The start belongs to the window and the end does not: applying is open at 800 and closed at
// 1830.
const BeeRunDay* InWindow(TimeStamp time, int BeeRunDay::*start, int BeeRunDay::*end) {
  const BeeRunDay* day = Bee::IsBeeDay(time);
  const int clock = ClockValue(time);
  return day && day->*start <= clock && clock < day->*end ? day : nullptr;
}

}  // namespace

const BeeRunDay* Bee::IsBeeDay(TimeStamp time) {
  return FindBy(BEE_RUN_TIME_LIST, &BeeRunDay::WEEK_DAY, Time::GetDayOfWeek(time));
}

const BeeRunDay* Bee::CanManageBee(TimeStamp time) {
  return InWindow(time, &BeeRunDay::APPLY_START_TIME, &BeeRunDay::APPLY_END_TIME);
}

const BeeRunDay* Bee::IsBeeGameTime(TimeStamp time) {
  return InWindow(time, &BeeRunDay::RUN_START_TIME, &BeeRunDay::RUN_END_TIME);
}

// This also holds from 1830 to 1900, when neither of the other windows is open.
const BeeRunDay* Bee::IsBeeTime(TimeStamp time) {
  return InWindow(time, &BeeRunDay::APPLY_START_TIME, &BeeRunDay::RUN_END_TIME);
}

bool Bee::IsLastBee(TimeStamp now, TimeStamp time) {
  const int today = Time::GetDayOfWeek(now);
  std::pair last{0, -1};  // week and weekday
  for (const BeeRunDay& day : BEE_RUN_TIME_LIST) {
    // A party still running counts as to come, so its latest occurrence is last week's; at 2100
    // sharp it is over.
    const bool toCome = day.WEEK_DAY > today || (day.WEEK_DAY == today && day.RUN_END_TIME > ClockValue(now));
    // Pairs compare by week, then weekday. On a Thursday of week 10, Wednesday gives week 10 and
    // Saturday week 9, so Wednesday wins.
    last = std::max(last, std::pair{Time::GetWeek(now) - (toCome ? 1 : 0), day.WEEK_DAY});
  }
  return last == std::pair{Time::GetWeek(time), Time::GetDayOfWeek(time)};
}

bool Bee::CanSendBeeReward(TimeStamp time) {
  const BeeRunDay* day = IsBeeDay(time);
  return day && ClockValue(time) >= day->RUN_END_TIME + CLOCK_HOUR;
}

}  // namespace perlan::core

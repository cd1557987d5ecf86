/*
 * Does arithmetic on stamps made of a week number and the milliseconds into that week. Stamp weeks
 * begin on a Friday, so day and week numbers are derived by shifting from there, while AddTime
 * carries overflow and borrowing between the two fields for the functions that move a stamp.
 * Real-time counters, range checks and comparisons build on those numbers. Text is scanned into
 * calendar fields, and a host calendar turns fields into stamps and back. The UTC+8 variants shift
 * by eight hours on the UTC side of that conversion.
 */
#include "common/time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/error.h"
#include "base/text.h"

namespace perlan::Time {
namespace {

// Reduces a difference to -1, 0 or 1, so callers of the week comparisons can't take it for a count
// of weeks.
int Sign(int n) { return (n > 0) - (n < 0); }

// Days since the stamp week began, 0 to 6 as long as msec lies within one week.
int DayIndex(TimeStamp stamp) { return FloorToInt(stamp.msec / MSEC_PER_DAY); }

int DayNumber(TimeStamp stamp) { return stamp.week * 7 + DayIndex(stamp); }

// Turning a day later by some delay equals reading the clock that much earlier. With a delay of
// 14400 seconds, 03:00 still belongs to the day before.
TimeStamp MoveBack(TimeStamp stamp, Number delay) { return AddTime(stamp, {.seconds = -delay}); }

// The compare function sets the grain of the range. An open end asks for a result of at least 1 or
// at most -1, so with CompareDay it shuts out the whole boundary day, and with CompareTimeStamp
// just the one instant.
bool InRange(TimeStamp t, std::optional<TimeStamp> from, std::optional<TimeStamp> to, OpenEnds open,
             int (*compare)(TimeStamp, TimeStamp)) {
  if (from && compare(t, *from) < (open.from ? 1 : 0)) return false;
  return !to || compare(t, *to) <= (open.to ? -1 : 0);
}

// The run of digits at the start of `text`, taken off it. Nothing for no digits, or for a number beyond an int (the
// whole run is taken all the same). Read here digit by digit: the events' dates go through it by the hundred.
std::optional<int> TakeDigits(std::string_view& text) {
  size_t length = 0;
  int64_t number = 0;
  for (; length < text.size() && text[length] >= '0' && text[length] <= '9'; ++length) {
    // Once past the int range the number stops growing, so a run of any length can't overflow 64
    // bits; the largest value reached is 21474836479.
    if (number <= std::numeric_limits<int>::max()) number = number * 10 + (text[length] - '0');
  }
  text.remove_prefix(length);
  if (length == 0 || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

// The first three runs of digits joined by the separator. On success `text` is what follows them.
std::optional<std::array<int, 3>> TakeTriple(std::string_view& text, char separator) {
  // Each pass tries a triple from the front of `rest`, on a copy, so a failed search leaves the
  // caller's text as it was. In "7:2016-3-8" with '-', the 7 fails at the colon, both are dropped,
  // and the next try finds 2016, 3, 8.
  for (std::string_view rest = text; !rest.empty();) {
    std::string_view attempt = rest;
    std::array<int, 3> numbers{};
    size_t found = 0;
    while (const std::optional<int> number = TakeDigits(attempt)) {
      numbers[found++] = *number;
      if (found == numbers.size()) {
        text = attempt;
        return numbers;
      }
      if (!attempt.starts_with(separator)) break;
      attempt.remove_prefix(1);
    }
    // Drops a whole run of digits at once; going on character by character would start a triple in
    // the middle of a number, such as 016 in 2016. Each pass takes at least one character, so the
    // loop ends.
    if (!TakeDigits(rest) && !rest.empty()) rest.remove_prefix(1);
  }
  return std::nullopt;
}

// Reads the digits after a dot as a plain count, not as a decimal fraction, so ".5" and ".005"
// both give 5. Dots without digits behind them are passed over, and 0 stands for none found.
int FindMilliseconds(std::string_view text) {
  for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
    text.remove_prefix(dot + 1);
    if (const std::optional<int> msec = TakeDigits(text)) return *msec;
  }
  return 0;
}

}  // namespace

TimeStamp AddTime(TimeStamp stamp, const Span& span) {
  const Number msec = stamp.msec + span.days * MSEC_PER_DAY + span.hours * MSEC_PER_HOUR + span.minutes * MSEC_PER_MIN +
                      span.seconds * MSEC_PER_SEC + span.msec;
  // Floor, not truncation, makes a negative total borrow a week: one second before the start of
  // week 10 falls in week 9.
  const Number week = std::floor(msec / MSEC_PER_WEEK) + stamp.week + span.weeks;
  // Clamps before the cast, since converting a number outside the int range is undefined. The
  // negated comparison also catches NaN, which ends at the upper limit.
  if (!(std::abs(week) < TimeStamp::MAX_WEEK)) return {(week < 0 ? -1 : 1) * (TimeStamp::MAX_WEEK - 1), 0};
  return {static_cast<int>(week), Mod(msec, MSEC_PER_WEEK)};
}

TimeStamp GetDayStartTime(TimeStamp stamp) { return {stamp.week, DayIndex(stamp) * MSEC_PER_DAY}; }

int CompareTimeStamp(TimeStamp a, TimeStamp b) { return (a > b) - (a < b); }

Number CalcTimeStampDiff(TimeStamp a, TimeStamp b) {
  // Borrows a week so that the milliseconds never subtract below zero. For a one second before b
  // in the same week, this gives 604799 - 604800 = -1.
  if (a.msec < b.msec) a = {a.week - 1, a.msec + MSEC_PER_WEEK};
  return (a.msec - b.msec) / MSEC_PER_SEC + (a.week - b.week) * SEC_PER_WEEK;
}

int CompareDay(TimeStamp a, TimeStamp b) { return DayNumber(a) - DayNumber(b); }

Ticks UpdateRealTimer(TimeStamp& timer, TimeStamp now, Number interval) {
  Ensure(interval > 0 && interval <= SEC_PER_WEEK, "a real timer's interval is above 0 and at most one week");
  const Number passed = CalcTimeStampDiff(now, timer);
  // Short of one interval the timer stays put, so the time passed keeps adding up over calls. If
  // the timer lies ahead of now, the wait is longer than the interval: 10 seconds ahead with an
  // interval of 60 leaves 70.
  if (passed < interval) return {0, interval - passed};
  const Number count = std::floor(passed / interval);
  const Number rest = passed - count * interval;
  // Sets the timer back from now by the unused rest, which then counts toward the next interval.
  // With an interval of 60 and 150 seconds passed, count is 2, the timer lands 30 seconds before
  // now, and 30 are left.
  timer = AddTime(now, {.msec = -std::floor(rest * MSEC_PER_SEC)});
  return {count, interval - rest};
}

int GetLogicDay(TimeStamp stamp, Number delay) { return DayNumber(MoveBack(stamp, delay)); }

// Day 0 of a stamp week is a Friday, so day 2 gives (2 + 5) % 7 = 0, Sunday.
int GetDayOfWeek(TimeStamp stamp) { return (DayIndex(stamp) + WEEK_FRIDAY) % 7; }

int GetWeek(TimeStamp stamp, Number delay) {
  const TimeStamp moved = MoveBack(stamp, delay);
  // Friday and Saturday open a stamp week but close a week that began on Sunday. In stamp week 10
  // they give 10, while Sunday to Thursday give 11, as do the Friday and Saturday of stamp week
  // 11.
  return GetDayOfWeek(moved) >= WEEK_FRIDAY ? moved.week : moved.week + 1;
}

int CompareWeek(TimeStamp a, TimeStamp b, Number delay) { return Sign(GetWeek(a, delay) - GetWeek(b, delay)); }

// Sunday is counted back into the week before, which moves the turn of the week to Monday.
int GetLogicWeekNum(TimeStamp stamp) { return GetWeek(stamp) - (GetDayOfWeek(stamp) == WEEK_SUNDAY ? 1 : 0); }

int CompareLogicWeek(TimeStamp a, TimeStamp b) { return Sign(GetLogicWeekNum(a) - GetLogicWeekNum(b)); }

bool InDuringDate(TimeStamp t, std::optional<TimeStamp> from, std::optional<TimeStamp> to, OpenEnds open) {
  return InRange(t, from, to, open, CompareDay);
}

bool InDuringTime(TimeStamp t, std::optional<TimeStamp> from, std::optional<TimeStamp> to, OpenEnds open) {
  return InRange(t, from, to, open, CompareTimeStamp);
}

std::optional<CalendarTime> ParseTimeStr(std::string_view text) {
  const auto date = TakeTriple(text, '-');
  if (!date) return std::nullopt;
  CalendarTime time{.nYear = (*date)[0], .nMon = (*date)[1], .nDay = (*date)[2]};
  // The clock is looked for only behind the date and needs all three numbers: "2016-3-8 9:05"
  // yields the date alone. Ranges aren't checked here, so a month of 13 passes through.
  if (const auto clock = TakeTriple(text, ':')) {
    time.nHour = (*clock)[0];
    time.nMin = (*clock)[1];
    time.nSec = (*clock)[2];
    time.nMsec = FindMilliseconds(text);
  }
  return time;
}

TimeStamp MakeTime(const host::Calendar& calendar, const CalendarTime& time) { return calendar.MakeTime(time); }

std::optional<TimeStamp> MakeTime(const host::Calendar& calendar, std::string_view text) {
  const std::optional<CalendarTime> time = ParseTimeStr(text);
  return time ? std::optional(MakeTime(calendar, *time)) : std::nullopt;
}

TimeStamp MakeTimeFrom8Zone(const host::Calendar& calendar, const CalendarTime& time) {
  // The fields are read as if they were UTC and then moved back: 08:00 in UTC+8 is 00:00 UTC.
  return AddTime(MakeTime(calendar, time), {.hours = -8});
}

std::optional<TimeStamp> MakeTimeFrom8Zone(const host::Calendar& calendar, std::string_view text) {
  const std::optional<CalendarTime> time = ParseTimeStr(text);
  return time ? std::optional(MakeTimeFrom8Zone(calendar, *time)) : std::nullopt;
}

CalendarTime BuildTime(const host::Calendar& calendar, TimeStamp stamp) {
  CalendarTime time = calendar.BuildTime(stamp);
  // Weekday and week are set from the stamp itself, so they agree with the week rules above.
  time.nDayOfWeek = GetDayOfWeek(stamp);
  time.nWeek = GetWeek(stamp);
  return time;
}

std::string FormatTime(const host::Calendar& calendar, TimeStamp stamp, Parts parts) {
  const CalendarTime time = calendar.BuildTime(stamp);
  std::string date = Format("%04d-%02d-%02d", time.nYear, time.nMon, time.nDay);
  if (parts == Parts::Date) return date;
  const std::string clock = Format("%02d:%02d:%02d", time.nHour, time.nMin, time.nSec);
  return parts == Parts::Time ? clock : Text(date, " ", clock);
}

std::string FormatTimeZone8(const host::Calendar& calendar, TimeStamp stamp, Parts parts) {
  return FormatTime(calendar, AddTime(stamp, {.hours = 8}), parts);
}

std::string FormatLeftTime(Number seconds) {
  std::string text;
  // Takes the whole units out of `seconds` and leaves the remainder for the next smaller unit, so
  // the calls must run from large to small. 93900 gives 1 day, then 2 hours from 7500, then 5
  // minutes from 300.
  const auto take = [&](Number unit, std::string_view name) {
    // The lower bound of 0 keeps negative time from printing a count; the result is then empty.
    const Number count = std::max(std::floor(seconds / unit), 0.0);
    if (count > 0) text += Text(count, name);
    seconds -= count * unit;
    return count;
  };
  // Exactly three days still show hours and minutes; from four days on the text ends here.
  if (take(SEC_PER_DAY, "天") > 3) return text;
  take(SEC_PER_HOUR, "小时");
  take(SEC_PER_MIN, "分钟");
  return text;
}

}  // namespace perlan::Time

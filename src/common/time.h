// Arithmetic on time stamps. Client and server compute the same bits. Days turn at 00:00 UTC, 08:00 in UTC+8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/time_stamp.h"
#include "host/calendar.h"

namespace perlan::Time {

inline constexpr int WEEK_SUNDAY = 0;
inline constexpr int WEEK_MONDAY = 1;
inline constexpr int WEEK_TUESDAY = 2;
inline constexpr int WEEK_WEDNESDAY = 3;
inline constexpr int WEEK_THURSDAY = 4;
inline constexpr int WEEK_FRIDAY = 5;
inline constexpr int WEEK_SATURDAY = 6;

inline constexpr Number SEC_PER_MIN = 60;
inline constexpr Number SEC_PER_HOUR = 3600;
inline constexpr Number SEC_PER_DAY = 86400;
inline constexpr Number SEC_PER_WEEK = 604800;
inline constexpr Number MSEC_PER_SEC = 1000;
inline constexpr Number MSEC_PER_MIN = 60000;
inline constexpr Number MSEC_PER_HOUR = 3600000;
inline constexpr Number MSEC_PER_DAY = 86400000;
inline constexpr Number MSEC_PER_WEEK = 604800000;

struct Span {
  int weeks = 0;
  Number days = 0;
  Number hours = 0;
  Number minutes = 0;
  Number seconds = 0;
  Number msec = 0;
};

struct Ticks {
  Number count = 0;        // whole intervals passed
  Number secondsLeft = 0;  // until the next one
};

// Which ends of a range lie outside it.
struct OpenEnds {
  bool from = false;
  bool to = false;
};

enum class Parts { DateAndTime, Date, Time };

constexpr TimeStamp GetInitTime() { return {}; }
TimeStamp AddTime(TimeStamp stamp, const Span& span);
TimeStamp GetDayStartTime(TimeStamp stamp);

// 1 when a is later, -1 when it is earlier, else 0. Stamps also compare with < and ==.
int CompareTimeStamp(TimeStamp a, TimeStamp b);
// The seconds from b to a.
Number CalcTimeStampDiff(TimeStamp a, TimeStamp b);
// The days from b's day to a's.
int CompareDay(TimeStamp a, TimeStamp b);

// Counts the whole intervals from `timer` to `now` and moves the timer on by them.
Ticks UpdateRealTimer(TimeStamp& timer, TimeStamp now, Number interval);

// With a delay, days and weeks turn that many seconds later.
int GetLogicDay(TimeStamp stamp, Number delay = 0);
int GetDayOfWeek(TimeStamp stamp);
// Weeks that begin on Sunday.
int GetWeek(TimeStamp stamp, Number delay = 0);
int CompareWeek(TimeStamp a, TimeStamp b, Number delay = 0);
// Weeks that begin on Monday.
int GetLogicWeekNum(TimeStamp stamp);
int CompareLogicWeek(TimeStamp a, TimeStamp b);

// An absent bound does not limit.
bool InDuringDate(TimeStamp t, std::optional<TimeStamp> from, std::optional<TimeStamp> to, OpenEnds open = {});
bool InDuringTime(TimeStamp t, std::optional<TimeStamp> from, std::optional<TimeStamp> to, OpenEnds open = {});

// Finds "2016-3-8", then "9:05:07", then ".25" (25 milliseconds) in a text. Nothing without a date.
std::optional<CalendarTime> ParseTimeStr(std::string_view text);

TimeStamp MakeTime(const host::Calendar& calendar, const CalendarTime& time);
std::optional<TimeStamp> MakeTime(const host::Calendar& calendar, std::string_view text);
TimeStamp MakeTimeFrom8Zone(const host::Calendar& calendar, const CalendarTime& time);
std::optional<TimeStamp> MakeTimeFrom8Zone(const host::Calendar& calendar, std::string_view text);
CalendarTime BuildTime(const host::Calendar& calendar, TimeStamp stamp);

// "2016-03-08 09:05:07", or one half of it.
std::string FormatTime(const host::Calendar& calendar, TimeStamp stamp, Parts parts = Parts::DateAndTime);
std::string FormatTimeZone8(const host::Calendar& calendar, TimeStamp stamp, Parts parts = Parts::DateAndTime);
// "1天2小时5分钟". Only the days beyond three days, and empty under a minute.
std::string FormatLeftTime(Number seconds);

}  // namespace perlan::Time

// The one form of a moment in rules, settings, saves and messages. Its arithmetic is in common/time.h.
#pragma once

#include <compare>

#include "base/number.h"

namespace perlan {

class Place;
class Value;
template <class T>
struct Codec;

// A stamp week begins on a Friday at 00:00 UTC. {0, 0} stands for a time that never was.
struct TimeStamp {
  int week = 0;
  Number msec = 0;

  auto operator<=>(const TimeStamp&) const = default;

  void Describe(auto& io) {
    io.Required("week", week);
    io.Required("msec", msec);
    io.Check(week > -MAX_WEEK && week < MAX_WEEK, "week", "out of range");
    io.Check(msec >= 0 && msec < WEEK_MSEC, "msec", "out of range");
  }

  // Far beyond any real date, and small enough for day numbers and their differences to fit an int.
  static constexpr int MAX_WEEK = 100'000'000;
  static constexpr Number WEEK_MSEC = 604'800'000;
};

// Saves and messages hold thousands of stamps, so these read and write the field list above without going through it,
// with its checks and its errors.
template <>
struct Codec<TimeStamp> {
  static void Read(const Value& value, TimeStamp& field, const Place& place);
  static Value Write(const TimeStamp& field);
};

// In UTC.
struct CalendarTime {
  int nYear = 0;
  int nMon = 1;
  int nDay = 1;
  int nHour = 0;
  int nMin = 0;
  int nSec = 0;
  int nMsec = 0;
  int nDayOfWeek = 0;  // 0 is Sunday; this and nWeek are filled in by Time::BuildTime, not by the host
  int nWeek = 0;       // Sunday-based
};

}  // namespace perlan

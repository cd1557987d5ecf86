// The one form of a moment in rules, settings, saves and messages. Its arithmetic is in common/time.h.
#pragma once

#include <compare>

#include "base/number.h"

namespace perlan {

// A stamp week begins on a Friday at 00:00 UTC. {0, 0} stands for a time that never was.
struct TimeStamp {
  int week = 0;
  Number msec = 0;

  auto operator<=>(const TimeStamp&) const = default;

  void Describe(auto& io) {
    io.Required("week", week);
    io.Required("msec", msec);
    io.Check(week > -MAX_WEEK && week < MAX_WEEK, "week", "out of range");
    io.Check(msec >= 0 && msec < 604800000, "msec", "out of range");
  }

  // Far beyond any real date, and small enough for day numbers and their differences to fit an int.
  static constexpr int MAX_WEEK = 100'000'000;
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

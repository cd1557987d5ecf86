// A moment plus eight hours, whose day and calendar fields read as the wall clock of UTC+8. The dye workshop and its
// random shop keep their times so; the type keeps them from being compared with plain time stamps.
#pragma once

#include "common/time.h"

namespace perlan::core {

struct Zone8Stamp {
  TimeStamp shifted;

  static Zone8Stamp Of(TimeStamp now) { return {Time::AddTime(now, {.hours = 8})}; }

  // 08:00 on the same date.
  Zone8Stamp Morning() const { return {Time::AddTime(Time::GetDayStartTime(shifted), {.hours = 8})}; }
  Number SecondsSince(Zone8Stamp earlier) const { return Time::CalcTimeStampDiff(shifted, earlier.shifted); }

  auto operator<=>(const Zone8Stamp&) const = default;
  void Describe(auto& io) { shifted.Describe(io); }
};

}  // namespace perlan::core

// The time of day as the game's time windows are written.
#pragma once

#include "common/time.h"

namespace perlan::core {

inline constexpr int CLOCK_HOUR = 100;
inline constexpr int CLOCK_DAY_START = 8 * CLOCK_HOUR;

// hhmm in UTC+8, without seconds. It doesn't wrap at midnight: a game day runs from 800 to 3159.
inline int ClockValue(TimeStamp time) {
  const int minutes = FloorToInt(Mod(time.msec, Time::MSEC_PER_DAY) / Time::MSEC_PER_MIN);
  return CLOCK_DAY_START + minutes / 60 * CLOCK_HOUR + minutes % 60;
}

}  // namespace perlan::core

// Time that is left, as the screens write it. Every unit is rounded down, and less than nothing counts as 0.
#pragma once

#include <string>

#include "base/number.h"

namespace perlan::client {

// "1天2小时5秒": a unit that is 0 is left out, except the seconds.
std::string GetTimeString(Number seconds);

// "02:05:09", and "2:05:09". The hours go on past 24.
std::string ClockText(Number seconds);
std::string ShortClockText(Number seconds);
// "05:09". The minutes go on past 60.
std::string MinuteClockText(Number seconds);
// "大于3天" from one day on, and the clock below that.
std::string DaysOrClockText(Number seconds);
// "2小时30分钟", without a unit that is 0; so it is empty under a minute.
std::string HoursMinutesText(Number seconds);

}  // namespace perlan::client

// The texts that screens show about other players: distance, age, star sign and how long ago.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/time_stamp.h"
#include "core/player/profile_protocol.h"

namespace perlan::client {

// "1.23km" below 100 km, whole kilometres from there ("151km"), "--" without a distance.
std::string DistanceText(std::optional<Number> metres);

// Whole years from the birthday to today's date (UTC); 0 for a birthday to come.
// Nothing for a birthday that no date picker gives (core::IsBirthday).
std::optional<int> GetAge(const CalendarTime& today, const core::Birthday& birthday);

struct Astro {
  std::string_view name;
  int index = 0;  // 1 for "魔羯座" to 12 for "射手座"
};
// Nothing for a month or day that no calendar has: another client may have sent it.
std::optional<Astro> GetAstro(int month, int day);

// How long ago, rounded down: seconds, minutes, hours up to two days, then 2 or 3 days at most.
std::string TimePeriod(TimeStamp now, TimeStamp then);
// How long ago a chat line was written: the seconds rounded up, and the days without a bound.
std::string GetDiffTimeDesc(TimeStamp now, TimeStamp then);

}  // namespace perlan::client

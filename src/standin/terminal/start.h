// What ./play settles before the game starts: the time it starts at.
#pragma once

#include <optional>
#include <string>

#include "base/time_stamp.h"
#include "standin/host/disk.h"

namespace perlan::standin {

// A date of the calendar in UTC+8, "2026-01-05" or "2026-01-05 10:00:00"; nothing for a day or an hour that the
// calendar lacks.
std::optional<TimeStamp> ParseStartTime(std::string_view text);

// The time given, or else the system's; never before the clock that the disk keeps, so the game's time doesn't run
// backwards from one sitting to the next. A time given before it is an error that says the earliest allowed.
TimeStamp StartTime(const std::optional<std::string>& given, const Disk& disk);

}  // namespace perlan::standin

// What ./play settles before the game starts: the time it starts at.
#pragma once

#include <optional>
#include <string>

#include "base/time_stamp.h"
#include "standin/host/disk.h"
#include "standin/host/editions.h"
#include "standin/host/host.h"

namespace perlan::standin {

// A date of the calendar in UTC+8, "2026-01-05" or "2026-01-05 10:00:00"; nothing for a day or an hour that the
// calendar lacks.
std::optional<TimeStamp> ParseStartTime(std::string_view text);

// The time given, or else the system's; never before the clock that the disk keeps, so the game's time doesn't run
// backwards from one sitting to the next. A time given before it is an error that says the earliest allowed.
TimeStamp StartTime(const std::optional<std::string>& given, const Disk& disk);

// The home of a sample role started without --home: a folder of its own inside the player's usual home, so that each
// role plays on its own saves and its own clock, whichever was started before.
std::filesystem::path RoleHome(const std::filesystem::path& usual, std::string_view role);

// The editions that log in by the channel's user, to whom a sample role is given; the others log in to accounts of
// their own, which --role can't reach.
std::vector<std::string> RoleEditions();
// An error that says why, for a sample role asked of an edition that logs in to accounts of its own.
void CheckRoleEdition(const std::optional<std::string>& role, const Edition& edition);

// Gets the home ready for the game: checks it, adds the sample role, if one is named, and only then keeps the clock,
// so that a start refused changes nothing on the disk. In the role's own home, which holds no other, a role added at
// an earlier start is played on. Gives the notes of the check.
std::vector<std::string> Begin(Host& host, const std::optional<std::string>& role, bool ownHome);

}  // namespace perlan::standin

#include "standin/terminal/start.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <regex>

#include "base/error.h"
#include "base/text.h"
#include "common/time.h"
#include "standin/host/world.h"

namespace perlan::standin {
namespace {

TimeStamp SystemTime() {
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return Time::AddTime(UtcCalendar().MakeTime({.nYear = 1970}), {.seconds = static_cast<Number>(sinceEpoch.count())});
}

// What a start keeps in its home: the clock, the phone's files and the servers'. The lock is only held while it plays.
constexpr std::array<std::string_view, 4> KEPT{World::CLOCK_FILE, "device", "server", "lock"};

// What to remove to start afresh: the home, where it holds nothing but what a start keeps there, and else only that,
// so that the sample roles in the usual home, or whatever else shares the folder, stay where they are.
std::string Afresh(const Disk& disk) {
  const bool alone = std::ranges::all_of(disk.List(""), [](std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    return std::ranges::find(KEPT, top) != KEPT.end();
  });
  if (alone) return disk.Shown("");
  return Text(World::CLOCK_FILE, ", device/ and server/ in ", disk.Shown(""));
}

}  // namespace

std::optional<TimeStamp> ParseStartTime(std::string_view text) {
  static const std::regex FORM(R"(\d{4}-\d{1,2}-\d{1,2}( \d{1,2}:\d{1,2}:\d{1,2})?)");
  if (!std::regex_match(text.begin(), text.end(), FORM)) return std::nullopt;
  const std::optional<CalendarTime> given = Time::ParseTimeStr(text);
  if (!given || given->nYear < 1970) return std::nullopt;
  // The calendar carries a 30th of February over into March; such a day isn't one.
  const UtcCalendar calendar;
  const TimeStamp time = Time::MakeTimeFrom8Zone(calendar, *given);
  const CalendarTime made = calendar.BuildTime(Time::AddTime(time, {.hours = 8}));
  const bool same = made.nYear == given->nYear && made.nMon == given->nMon && made.nDay == given->nDay &&
                    made.nHour == given->nHour && made.nMin == given->nMin && made.nSec == given->nSec;
  return same ? std::optional(time) : std::nullopt;
}

TimeStamp StartTime(const std::optional<std::string>& given, const Disk& disk) {
  const std::optional<TimeStamp> kept = World::KeptTime(disk);
  if (!given) return std::max(SystemTime(), kept.value_or(SystemTime()));
  const std::optional<TimeStamp> time = ParseStartTime(*given);
  const std::optional<CalendarTime> early = Time::ParseTimeStr(*given);
  Ensure(time || !early || early->nYear >= 1970,
         Text("--now takes a time from 1970-01-01 00:00:00 on: \"", *given, "\" is earlier"));
  Ensure(time.has_value(), Text("--now takes a date and a time of the calendar, in UTC+8, such as \"2026-01-05 "
                                "10:00:00\": \"",
                                *given, "\" is none"));
  if (!kept || *time >= *kept) return *time;
  // Shown to the second, and the second shown is allowed.
  const std::string earliest = Time::FormatTimeZone8(UtcCalendar(), Time::AddTime(*kept, {.msec = 999}));
  Fail(Text("--now would turn the clock of this home back: the earliest allowed is \"", earliest,
            "\"; give a later time, or start afresh: remove ", Afresh(disk), " or give --home a new folder"));
}

std::filesystem::path RoleHome(const std::filesystem::path& usual, std::string_view role) {
  return usual / "roles" / role;
}

// The developers', the own-account and the maker's editions.
bool OwnAccounts(const Edition& edition) { return edition.developer || edition.ownAccounts || edition.makerAccounts; }

std::vector<std::string> RoleEditions() {
  std::vector<std::string> names;
  for (const Edition& edition : EDITIONS) {
    if (!OwnAccounts(edition)) names.emplace_back(edition.name);
  }
  return names;
}

void CheckRoleEdition(const std::optional<std::string>& role, const Edition& edition) {
  Ensure(!role || !OwnAccounts(edition),
         Text("--role gives the sample role to the channel's user, and the ", edition.name,
              " edition logs in to accounts of its own: leave out --role, or play the role in one of the editions ",
              Join(RoleEditions(), ", ")));
}

std::vector<std::string> Begin(Host& host, const std::optional<std::string>& role, bool ownHome) {
  std::vector<std::string> notes = host.CheckHome();
  const bool playedOn = ownHome && host.server.FindBoundRole(host.channel.auth.value());
  if (role && !playedOn) host.AddSampleRole(*role);
  host.world.KeepTime();
  return notes;
}

}  // namespace perlan::standin

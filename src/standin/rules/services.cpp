#include "standin/rules/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "base/text.h"
#include "common/time.h"

namespace perlan::standin {
namespace {

constexpr std::chrono::sys_days WEEK_ZERO = std::chrono::year(1970) / 1 / 2;

std::string Relative(std::string_view path) { return std::string(path.substr(path.starts_with('/') ? 1 : 0)); }

// With one open, one look at its size and one read into room of that size: a settings tree holds hundreds of files,
// and a stream would look the file up twice and buffer what it reads. A folder or other special file is no setting;
// a file that can't be opened reads as empty.
std::optional<std::string> ReadFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return std::string();
  }
  std::optional<std::string> text;
  struct stat status {};
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    // One byte more than its size, so that the first read meets the end of a file that did not grow meanwhile: a read
    // that gives fewer bytes than it asked for, all that the file had, needs no second read to find the end.
    const auto size = static_cast<size_t>(status.st_size);
    text.emplace(size + 1, '\0');
    size_t read = 0;
    while (true) {
      const size_t asked = text->size() - read;
      const ssize_t got = ::read(file, text->data() + read, asked);
      if (got <= 0) break;
      read += static_cast<size_t>(got);
      if (read == size && static_cast<size_t>(got) < asked) break;
      if (read == text->size()) text->resize(text->size() * 2);
    }
    text->resize(read);
  }
  close(file);
  return text;
}

}  // namespace

FolderSettings::FolderSettings(const std::filesystem::path& root) : rootText_(root.string()) {
  if (!rootText_.empty() && !rootText_.ends_with('/')) rootText_ += '/';
}

FolderSettings::Known* FolderSettings::Lookup(const std::string& name) {
  if (name.starts_with('/') || Contains(Split(name, '/'), "..")) return nullptr;
  return &cache_[name];
}

std::optional<std::string> FolderSettings::Read(std::string_view name) const { return ReadFile(Text(rootText_, name)); }

std::optional<std::string> FolderSettings::GetSetting(std::string_view path) {
  const std::string name = Relative(path);
  if (const auto* text = Find(overrides_, name)) return *text;
  Known* known = Lookup(name);
  if (!known || known->present == Presence::Absent) return std::nullopt;
  if (known->kept) {
    std::optional<std::string> text = std::move(known->kept);
    known->kept.reset();
    return text;
  }
  std::optional<std::string> text = Read(name);
  known->present = text ? Presence::Present : Presence::Absent;
  return text;
}

bool FolderSettings::HasSetting(std::string_view path) {
  const std::string name = Relative(path);
  if (const auto* text = Find(overrides_, name)) return text->has_value();
  Known* known = Lookup(name);
  if (!known) return false;
  if (known->present == Presence::Unknown) {
    known->kept = Read(name);
    known->present = known->kept ? Presence::Present : Presence::Absent;
  }
  return known->present == Presence::Present;
}

void FolderSettings::Override(std::string_view path, std::optional<std::string> text) {
  overrides_[Relative(path)] = std::move(text);
}

void FolderSettings::AppendTo(std::string_view path, std::string_view lines) {
  const std::string text = GetSetting(path).value_or("");
  Override(path, Text(text, text.empty() || text.ends_with('\n') ? "" : "\n", lines));
}

TimeStamp UtcCalendar::MakeTime(const CalendarTime& time) const {
  using namespace std::chrono;
  const year_month month =
      year(std::clamp(time.nYear, 0, 9999)) / January + months(std::clamp(time.nMon, -999, 999) - 1);
  const Number days = static_cast<Number>((sys_days(month / 1) - WEEK_ZERO).count()) + time.nDay - 1;
  return Time::AddTime({}, {0, days, Number(time.nHour), Number(time.nMin), Number(time.nSec), Number(time.nMsec)});
}

CalendarTime UtcCalendar::BuildTime(TimeStamp stamp) const {
  using namespace std::chrono;
  const year_month_day date(WEEK_ZERO + days(Time::GetLogicDay(stamp)));
  const hh_mm_ss clock(milliseconds(FloorToInt(Mod(stamp.msec, Time::MSEC_PER_DAY))));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count())};
}

// A counter put through an avalanche mix, so that every seed is a good one and the state is a single number.
std::uint32_t SeededRandom::Rand(Seed& seed) const {
  std::uint32_t draw = seed += 0x9e3779b9U;
  draw = (draw ^ (draw >> 16)) * 0x85ebca6bU;
  draw = (draw ^ (draw >> 13)) * 0xc2b2ae35U;
  return draw ^ (draw >> 16);
}

void MemoryLog::Warning(std::string_view line, host::WarningKind kind) {
  warnings.emplace_back(line);
  if (kind != host::WarningKind::Note) faults.push_back({kind, std::string(line)});
}

int MemoryLog::CountFaults(host::WarningKind kind) const {
  return static_cast<int>(
      std::count_if(faults.begin(), faults.end(), [&](const Fault& fault) { return fault.kind == kind; }));
}

std::string_view KindName(host::WarningKind kind) {
  switch (kind) {
    case host::WarningKind::Note:
      return "note";
    case host::WarningKind::UnknownAction:
      return "unknown action";
    case host::WarningKind::UnreadableAction:
      return "unreadable action";
    case host::WarningKind::FailedRule:
      return "failed rule";
    case host::WarningKind::UnknownMessage:
      return "unknown message";
    case host::WarningKind::UnreadableMessage:
      return "unreadable message";
  }
  return "?";
}

}  // namespace perlan::standin

#include "standin/rules/services.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "common/time.h"

namespace perlan::standin {
namespace {

constexpr std::chrono::sys_days WEEK_ZERO = std::chrono::year(1970) / 1 / 2;

std::string Relative(std::string_view path) { return std::string(path.substr(path.starts_with('/') ? 1 : 0)); }

// In one read into room of the file's size: a string stream would grow and copy the text, and copy it again to give it.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::string text;
  if (!file) return text;
  // One byte more than its size, so that the first read meets the end of a file that did not grow meanwhile.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  text.resize(error ? 4096 : static_cast<size_t>(size) + 1);
  size_t read = 0;
  while (true) {
    file.read(text.data() + read, static_cast<std::streamsize>(text.size() - read));
    read += static_cast<size_t>(file.gcount());
    if (!file) break;
    text.resize(text.size() * 2);
  }
  text.resize(read);
  return text;
}

}  // namespace

const std::optional<std::string>* FolderSettings::Lookup(std::string_view path) {
  const std::string name = Relative(path);
  if (const auto* text = Find(overrides_, name)) return text;
  if (name.starts_with('/') || Contains(Split(name, '/'), "..")) return nullptr;
  const auto [place, isNew] = cache_.try_emplace(name);
  if (isNew) place->second = ReadFile(root_ / name);
  return &place->second;
}

std::optional<std::string> FolderSettings::GetSetting(std::string_view path) {
  const std::optional<std::string>* text = Lookup(path);
  return text ? *text : std::nullopt;
}

bool FolderSettings::HasSetting(std::string_view path) {
  const std::optional<std::string>* text = Lookup(path);
  return text && text->has_value();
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

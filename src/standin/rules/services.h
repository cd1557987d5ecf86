// The stand-in's services that the rule core needs: settings from a folder, codecs, calendar, chance and logs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/lists.h"
#include "host/rule_host.h"

namespace perlan::standin {

class FolderSettings final : public host::Settings {
 public:
  explicit FolderSettings(const std::filesystem::path& root);

  std::optional<std::string> GetSetting(std::string_view path) override;
  bool HasSetting(std::string_view path) override;
  void ClearCache() override { cache_.clear(); }

  // Puts a text, or no file at all, in the place of a file.
  void Override(std::string_view path, std::optional<std::string> text);
  // Adds lines to the end of a file.
  void AppendTo(std::string_view path, std::string_view lines);

 private:
  enum class Presence { Unknown, Present, Absent };
  // What is known of a file: whether it is there, and the text that a check for it read, kept for the read that
  // follows, which takes it rather than a copy. A file is read each time it is asked for.
  struct Known {
    Presence present = Presence::Unknown;
    std::optional<std::string> kept;
  };

  // Null for a path outside the tree.
  Known* Lookup(const std::string& name);
  std::optional<std::string> Read(std::string_view name) const;

  std::string rootText_;  // the tree's folder, with a slash at its end
  TextMap<std::optional<std::string>> overrides_;
  TextMap<Known> cache_;
};

// The servers' codecs, whose JSON goes through its library's own tree both ways.
class LibraryCodecs : public host::Codecs {
 public:
  std::optional<std::vector<host::CsvRow>> ParseCsv(std::string_view text) const override;
  bool ForEachCsvRow(std::string_view text, const std::function<void(host::CsvRow& row)>& visit) const override;
  std::optional<Value> ParseJson(std::string_view text) const override;
  std::string WriteJson(const Value& value) const override;
  std::optional<Record> ParseIni(std::string_view text) const override;
  std::string Base64Encode(std::string_view bytes) const override;
  std::optional<std::string> Base64Decode(std::string_view text) const override;
  std::string UrlEncode(std::string_view text) const override;
  int CharNum(std::string_view text) const override;
  std::string SubString(std::string_view text, int first, int count) const override;

  // Where a text stops being JSON, as "3:7: not JSON (...)" for line and column; nothing when it is JSON.
  std::optional<std::string> JsonFault(std::string_view text) const;
  // For the stand-in's web services.
  std::string UrlDecode(std::string_view text) const;
};

// The phone's: the same readers, and a JSON writer that writes straight from the value, byte for byte as the library
// writes it, as a phone's platform writes its saves without building a tree of its own first: a quarter of the
// library's work for the histories that a login with many waiting conversations writes.
class PhoneCodecs final : public LibraryCodecs {
 public:
  std::string WriteJson(const Value& value) const override;
};

// Week 0 begins on Friday, 2 January 1970.
class UtcCalendar final : public host::Calendar {
 public:
  TimeStamp MakeTime(const CalendarTime& time) const override;
  CalendarTime BuildTime(TimeStamp stamp) const override;
};

// Repeatable: its fresh seeds follow from the one it was made with.
class SeededRandom final : public host::Random {
 public:
  explicit SeededRandom(Seed seed) : seed_(seed) {}

  Seed MakeSeed() override { return Rand(seed_); }
  std::uint32_t Rand(Seed& seed) const override;

 private:
  Seed seed_;
};

class MemoryLog final : public host::Log {
 public:
  struct Entry {
    std::string event;
    Record record;
  };
  // A warning of any kind but a note: what a sound peer never causes.
  struct Fault {
    host::WarningKind kind;
    std::string line;
  };

  using host::Log::Warning;
  void Print(std::string_view line) override { lines.emplace_back(line); }
  void Warning(std::string_view line, host::WarningKind kind) override;
  void RecordLog(std::string_view event, const Record& record) override {
    entries.push_back({std::string(event), record});
  }

  // Of that kind; a note is no fault.
  int CountFaults(host::WarningKind kind) const;

  std::vector<std::string> lines;
  std::vector<std::string> warnings;  // of every kind, faults too
  std::vector<Fault> faults;
  std::vector<Entry> entries;
};

// The kind's name, as a check shows it.
std::string_view KindName(host::WarningKind kind);

// One of each, for one side.
struct RuleServices {
  explicit RuleServices(std::filesystem::path settingsRoot, Seed seed = 1)
      : settings(std::move(settingsRoot)), random(seed) {}

  host::RuleHost Host(std::string platform = "pelio") {
    return {settings, codecs, calendar, random, log, std::move(platform)};
  }

  FolderSettings settings;
  LibraryCodecs codecs;
  UtcCalendar calendar;
  SeededRandom random;
  MemoryLog log;
};

}  // namespace perlan::standin

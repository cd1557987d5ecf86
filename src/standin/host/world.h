// What the stand-in's device and servers share: the time, the disk and the settings tree.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "base/value.h"
#include "host/entries.h"
#include "standin/host/disk.h"
#include "standin/host/scheduler.h"
#include "standin/rules/services.h"

namespace perlan::standin {

struct World {
  // The time that the next start on the same disk goes on from, so that the game's time never runs backwards.
  static constexpr std::string_view CLOCK_FILE = "clock.json";

  World(const std::filesystem::path& data, std::optional<std::filesystem::path> home, Seed seed, TimeStamp startTime)
      : services(data, seed), disk(std::move(home)), start(startTime) {}
  // Another phone in the same time, with a disk of its own in memory.
  World(const World& first, const std::filesystem::path& data, Seed seed)
      : services(data, seed), scheduler(first.scheduler), start(first.start) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The true time, which is the server's.
  TimeStamp Now() const;
  // Calls the client in a later frame. The call is held as the scheduler's event itself, not wrapped in a function of
  // its own: what it carries goes with the event.
  template <std::invocable<host::Entries&> Call>
  void Report(Call call, Number delay = 0, Pace pace = Pace::Answer) {
    scheduler.After(delay, pace, [this, call = std::move(call)] {
      if (client) std::invoke(call, *client);
    });
  }

  // Null when the file is missing. One that is there must be JSON.
  Value ReadJson(std::string_view path) const;
  void WriteJson(std::string_view path, const Value& value);
  // Whenever a save is written, and at the end.
  void KeepTime();
  // The time that was kept on that disk, if any. A damaged clock file is an error that names its place.
  static std::optional<TimeStamp> KeptTime(const Disk& disk);

  RuleServices services;
  Disk disk;
  Scheduler scheduler;
  const TimeStamp start;
  host::Entries* client = nullptr;  // while the app runs

 private:
  // Of each file, the text last read or written and what it holds: most reads find a file as it was, and parsing a
  // big save or mailbox again each time would cost far more than comparing its text.
  struct Parsed {
    std::string text;
    Value value;
  };
  mutable TextMap<Parsed> parsed_;
};

}  // namespace perlan::standin

// What the fuzz targets share: a rule core on the sample settings, the sample saves, and how a fault is reported.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/core.h"
#include "standin/rules/services.h"

namespace perlan::fuzz {

// Monday, 5 January 2026, 02:00 UTC: the time of the sample batch.
inline constexpr TimeStamp START_TIME{2922, 266'400'000};
inline constexpr std::string_view ACCOUNT = "001001";

std::string_view Bytes(const std::uint8_t* data, size_t size);

// A rule core on the sample settings and the sample events, made once per process.
struct SampleCore {
  SampleCore();

  // Nobody is current afterwards.
  void LogOut();
  // Logs in the player of `playerSave`.
  void LogInPlayer(TimeStamp now = START_TIME);
  // Forgets what the last input logged, so that a long run keeps its memory.
  void ForgetLogs();
  // A JSON file of the project's, such as tests/data/traffic.json.
  Value ReadJson(std::string_view path) const;

  standin::RuleServices services;
  core::Core core;
  // A rich player with every key of the save in use, so that most rules have something to work on.
  const Value playerSave = FullSave();

 private:
  Value FullSave() const;
};

// Stops the run with a message: this is what the fuzzer is looking for.
[[noreturn]] void Fault(std::string_view what);

// The save must load again, without a login's catching up, and give itself back.
void ExpectSettled(SampleCore& sample, const Value& save, TimeStamp now);

}  // namespace perlan::fuzz

/*
 * Holds what fuzz targets share: a rule core filled with sample data, the builder of a full save,
 * and the checks that end the process on a fault. ExpectSettled is the central check, taking a
 * save through JSON, a load and a second save.
 */
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "standin/rules/sample_data.h"
#include "standin/rules/settled.h"

namespace perlan::fuzz {

// The view copies nothing and is valid only as long as the caller's data.
std::string_view Bytes(const std::uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The core must be initialised before the events are handed to its Activity. The events file must
// hold a record at its top, from type to list.
SampleCore::SampleCore() : services(standin::SampleDataFolder()), core(services.Host()) {
  core.Init();
  const Value events = ReadJson("data/server/events.json");
  for (const auto& [type, list] : *events.AsRecord()) core.Get<core::Activity>().UpdateEvent(type, list);
}

Value SampleCore::FullSave() const {
  Record save{
      {"name", "小星"},
      {"sex", 1},
      {"create_time", Encode(START_TIME)},
      {"base", Record{{"level", 30}, {"reward_lv", 30}, {"money1", 100000}, {"money2", 5000}, {"money3", 5000}}},
      {"costume", ReadJson("data/server/new_costume.json")}};
  const std::filesystem::path features = standin::SampleDataFolder().parent_path() / "tests/data/saves";
  // The file's name without its extension becomes the key, so x.json fills the save's "x".
  for (const auto& file : std::filesystem::directory_iterator(features)) {
    save.Set(file.path().stem().string(), ReadJson(Text("tests/data/saves/", file.path().filename().string())));
  }
  return save;
}

Value SampleCore::ReadJson(std::string_view path) const {
  std::ostringstream text;
  text << std::ifstream(standin::SampleDataFolder().parent_path() / path).rdbuf();
  return Require(Peek(services.codecs.ParseJson(text.str())), Text("no JSON in ", path));
}

void SampleCore::LogOut() {
  if (core.Get<core::Me>().GetPlayer()) core.Get<core::Player>().Unload();
}

// Any player still in is unloaded first, so each login starts afresh from playerSave.
void SampleCore::LogInPlayer(TimeStamp now) {
  LogOut();
  if (!core.Login(std::string(ACCOUNT), now, playerSave)) Fault("the sample player no longer logs in");
}

// The log's faults are not emptied here.
void SampleCore::ForgetLogs() {
  services.log.lines.clear();
  services.log.warnings.clear();
  services.log.entries.clear();
}

// The abort is what makes libFuzzer report the input as a crash. The length is passed along
// because a string_view need not end in a zero.
void Fault(std::string_view what) {
  std::fprintf(stderr, "\n*** %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void ExpectSettled(SampleCore& sample, const Value& save, TimeStamp now) {
  // A lesson left running is refunded by the load.
  if (!save["stage"]["cur_stage"].IsNull()) return;
  const host::Codecs& codecs = sample.core.codecs;
  const std::optional<Value> stored = codecs.ParseJson(codecs.WriteJson(save));
  if (!stored) Fault("a save does not survive its JSON");
  try {
    // Under an account of the plain form: one of ten characters would read as zoned, and the load would put its zone
    // in front of every old account that the save names.
    if (!sample.core.Get<core::Player>().Load("settled", now, *stored)) Fault("a save that the game wrote is refused");
  } catch (const Error& error) {
    Fault(Text("a save that the game wrote does not load: ", error.what()));
  }
  // The load may rightly drop some things, so they are taken out of the expected side first. The
  // comparison needs the player still loaded, hence the unload only afterwards.
  const std::optional<std::string> difference =
      FirstDifference(standin::WithoutWhatALoadDrops(sample.core, save, now), *sample.core.GetSaveData(now));
  sample.core.Get<core::Player>().Unload();
  if (difference) Fault(Text("loading and saving changed the save at ", *difference));
}

}  // namespace perlan::fuzz

// A game server's use of the rule core: log a player in from a JSON save, replay one "sync" batch, print the new save.
//
//   replay_batch SETTINGS_FOLDER SAVE.json BATCH.json
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/core.h"
#include "standin/rules/services.h"

namespace {

using namespace perlan;

Value ReadJson(const host::Codecs& codecs, const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  std::optional<Value> value = codecs.ParseJson(text.str());
  Ensure(value.has_value(), path + ": not a JSON file");
  return std::move(*value);
}

int Replay(const std::string& settingsFolder, const std::string& savePath, const std::string& batchPath) {
  // A real server brings its own five services; see host/rule_host.h.
  standin::RuleServices services(settingsFolder);
  core::Core core(services.Host());
  core.Init();

  const auto batch = Decode<std::vector<SyncRecord>>(ReadJson(services.codecs, batchPath), Place("batch"));
  Ensure(!batch.empty(), "the batch is empty");
  Ensure(core.Login("001001", batch.front().timestamp, ReadJson(services.codecs, savePath)), "the save is no record");

  // The player logged in when the first action was done, and the batch arrives after the last one. A live server
  // logs the player in at its own clock and replays each batch at its clock when the batch arrives.
  const TimeStamp arrival = batch.back().timestamp;
  int refused = 0;
  for (const SyncRecord& action : batch) {
    if (core.Sync2Server(action.timestamp, action.name, action.data, arrival)) continue;
    std::cerr << "refused: " << action.name << '\n';
    ++refused;
  }
  std::cout << services.codecs.WriteJson(*core.Logout(batch.back().timestamp)) << '\n';
  return refused == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: replay_batch SETTINGS_FOLDER SAVE.json BATCH.json\n";
    return 2;
  }
  try {
    return Replay(argv[1], argv[2], argv[3]);
  } catch (const perlan::Error& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}

// Counts instructions under callgrind: the rule core's start beside the readers' own parsing of the same files, an idle
// frame on the main screen and opening the wardrobe. Each measured part is a dump of its own, named "figure/N" for N
// times the work of one figure.
//
//   valgrind --tool=callgrind --instr-atstart=no perlan_count FULL_FOLDER [startup]
//
// With "startup" it counts only the start, which is quick to repeat while working on it.
#include <valgrind/callgrind.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "base/text.h"
#include "bench/recording_codecs.h"
#include "client/avatar/windows.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/ui/ui.h"
#include "core/core.h"
#include "core/me/me.h"
#include "core/view.h"
#include "standin/host/host.h"
#include "standin/rules/services.h"
#include "standin/server/addresses.h"

namespace perlan::bench {
namespace {

constexpr TimeStamp START{2922, 266'400'000};
constexpr const char* ACCOUNT = "001001";
constexpr int IDLE_FRAMES = 100;

Value ReadSave(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  std::optional<Value> save = standin::LibraryCodecs().ParseJson(text.str());
  Ensure(save.has_value(), "the save is no JSON");
  return *save;
}

// The app on these settings with this role logged in, on the main screen with the day's pop-ups closed.
class Session {
 public:
  Session(const std::filesystem::path& data, const Value& save) : host_({.data = data, .now = START}) {
    host_.Start();
    host_.Settle();
    host_.server.AddPlayer(ACCOUNT, save);
    game().login.LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                           host_.server.FindAccount(ACCOUNT).value());
    host_.Settle();
    Ensure(game().core.me.GetPlayer() != nullptr, "the login failed");
    for (int second = 0; second < 10 && host_.windows.IsFrameOpen("UI_LOADING"); ++second) host_.Wait(1);
    // Closing the sign-in brings the login reward.
    for (int round = 0; round < 2; ++round) {
      game().ui.CloseWindow(client::UI_DAILY_SIGNIN);
      game().ui.CloseWindow(client::UI_DAILYREWARD);
      host_.Settle();
    }
    host_.Wait(2);
    if (!host_.windows.IsFrameOpen("UI_MAIN")) Fail(Text("the main screen is not open:\n", host_.Look().text));
  }

  // Idle frames on the main screen, as one dump.
  void CountIdleFrames(std::string_view figure) {
    const std::string dump = Text(figure, "/", IDLE_FRAMES);
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int frame = 0; frame < IDLE_FRAMES; ++frame) host_.Frame();
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
  }

  // From the tap to the first frame that shows the wardrobe, as one dump.
  void CountOpeningTheWardrobe(std::string_view figure) {
    const std::string dump = Text(figure, "/1");
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    game().ui.OpenWindow(client::UI_AVATAR);
    for (int frame = 0; frame < 10 && !host_.windows.IsFrameOpen("UI_AVATAR"); ++frame) host_.Frame();
    host_.Frame();
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    Ensure(host_.windows.IsFrameOpen("UI_AVATAR"), "the wardrobe did not open");
  }

  std::vector<std::string> Problems() const { return host_.Problems(); }

 private:
  client::Game& game() { return host_.game(); }

  standin::Host host_;
};

// The rule core's start on settings that are not read yet, as one dump; and, as another, the readers parsing the
// texts that the start gave them. Tearing down is no part of the start.
void CountStartUp(const std::filesystem::path& data) {
  standin::RuleServices services(data);
  host::RuleHost host = services.Host();
  RecordingCodecs recording(services.codecs);
  core::Core({host.settings, recording, host.calendar, host.random, host.log}).Init();
  services.settings.ClearCache();
  std::optional<core::Core> core;
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  core.emplace(host);
  core->Init();
  CALLGRIND_DUMP_STATS_AT("startup/1");
  CALLGRIND_STOP_INSTRUMENTATION;
  core.reset();
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  const size_t read = recording.ParseAgain();
  CALLGRIND_DUMP_STATS_AT("readers_alone/1");
  CALLGRIND_STOP_INSTRUMENTATION;
  Ensure(read > 0, "the start read nothing");
}

void Check(const Session& session) {
  for (const std::string& problem : session.Problems()) std::cerr << "problem: " << problem << "\n";
}

}  // namespace
}  // namespace perlan::bench

int main(int argc, char** argv) {
  using namespace perlan;
  using namespace perlan::bench;
  const bool onlyTheStart = argc == 3 && std::string_view(argv[2]) == "startup";
  if (argc != 2 && !onlyTheStart) {
    std::cerr << "usage: perlan_count FULL_FOLDER [startup]\n";
    return 2;
  }
  const std::filesystem::path full = argv[1];
  try {
    CountStartUp(full / "data");
    if (onlyTheStart) return 0;
    {
      Session newcomer(standin::SampleDataFolder(), ReadSave(full / "new_past_guide.json"));
      newcomer.CountIdleFrames("idle_frame_new");
      Check(newcomer);
    }
    Session veteran(full / "data", ReadSave(full / "veteran.json"));
    veteran.CountIdleFrames("idle_frame_veteran");
    veteran.CountOpeningTheWardrobe("open_wardrobe_veteran");
    Check(veteran);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}

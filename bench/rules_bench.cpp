// The rule core at a live game's size: a server's replay, actions, logins, many players in one core, the start and
// the word filter. Each figure is a ratio of two measurements made in the same run.
#include <malloc.h>

#include <fstream>
#include <sstream>

#include "base/text.h"
#include "bench/figures.h"
#include "common/filter.h"
#include "common/settings.h"
#include "common/time.h"
#include "core/core.h"
#include "standin/rules/services.h"

namespace perlan::bench {
namespace {

constexpr TimeStamp START{2922, 266'400'000};
constexpr std::string_view ACCOUNT = "001001";

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Remembers which files were read, for measuring the readers alone on the same files.
class RecordingSettings final : public host::Settings {
 public:
  explicit RecordingSettings(host::Settings& files) : files_(files) {}
  std::optional<std::string> GetSetting(std::string_view path) override {
    read.emplace_back(path);
    return files_.GetSetting(path);
  }
  void ClearCache() override { files_.ClearCache(); }

  std::vector<std::string> read;

 private:
  host::Settings& files_;
};

// One generated tree with its saves and batch, and a started core on it.
struct World {
  explicit World(const std::filesystem::path& folder)
      : folder(folder), services(folder / "data"), core(services.Host()) {
    core.Init();
    veteran = *services.codecs.ParseJson(veteranText = ReadFile(folder / "veteran.json"));
    newcomer = *services.codecs.ParseJson(ReadFile(folder / "new.json"));
    batch = *services.codecs.ParseJson(batchText = ReadFile(folder / "batch.json"));
  }

  std::filesystem::path folder;
  standin::RuleServices services;
  core::Core core;
  std::string veteranText, batchText;
  Value veteran, newcomer, batch;
};

World& Full() {
  static World world(Options().full);
  return world;
}

// Walking between two scenes, one way and then back: accepted every time, and the same work for every player.
void WalkAbout(core::Core& core, TimeStamp& now, bool back) {
  now = Time::AddTime(now, {.seconds = 1});
  if (!core.Sync2Server(now, "goto_scene", back ? "bj_wangfujing" : "sh_nanjing_road")) {
    throw std::runtime_error("goto_scene was refused");
  }
}

void ParseBatch(benchmark::State& state) {
  World& world = Full();
  for (auto _ : state) benchmark::DoNotOptimize(world.services.codecs.ParseJson(world.batchText));
}

void ReplayBatch(benchmark::State& state) {
  World& world = Full();
  for (auto _ : state) {
    state.PauseTiming();
    world.core.Login(std::string(ACCOUNT), START, world.veteran);
    state.ResumeTiming();
    const auto actions = Decode<std::vector<SyncRecord>>(world.batch, Place("batch"));
    for (const SyncRecord& action : actions) {
      if (!world.core.Sync2Server(action.timestamp, action.name, action.data)) {
        state.SkipWithError(("refused: " + action.name).c_str());
      }
    }
    state.PauseTiming();
    world.core.Logout(actions.back().timestamp);
    state.ResumeTiming();
  }
}

void ActionOn(benchmark::State& state, const Value World::*save) {
  World& world = Full();
  world.core.Login(std::string(ACCOUNT), START, world.*save);
  TimeStamp now = START;
  int step = 0;
  for (auto _ : state) WalkAbout(world.core, now, ++step % 2);
  world.core.Logout(now);
}
void ActionOnVeteran(benchmark::State& state) { ActionOn(state, &World::veteran); }
void ActionOnNewPlayer(benchmark::State& state) { ActionOn(state, &World::newcomer); }

void LoginLogoutVeteran(benchmark::State& state) {
  World& world = Full();
  for (auto _ : state) {
    world.core.Login(std::string(ACCOUNT), START, world.veteran);
    benchmark::DoNotOptimize(world.core.Logout(START));
  }
}

void ParseAndWriteVeteranSave(benchmark::State& state) {
  World& world = Full();
  for (auto _ : state) {
    const std::optional<Value> save = world.services.codecs.ParseJson(world.veteranText);
    benchmark::DoNotOptimize(world.services.codecs.WriteJson(*save));
  }
}

// An action of one among `players` logged-in veterans, each in turn.
void ActionAmong(benchmark::State& state) {
  World& world = Full();
  const int players = static_cast<int>(state.range(0));
  std::vector<std::string> accounts;
  const std::size_t before = mallinfo2().uordblks;
  for (int n = 0; n < players; ++n) {
    accounts.push_back(Text("bench", n));
    world.core.Login(accounts.back(), START, world.veteran);
    world.core.SetCurrentPlayer(std::nullopt);
  }
  state.counters["bytes_per_player"] = static_cast<double>(mallinfo2().uordblks - before) / players;
  TimeStamp now = START;
  int step = 0;
  for (auto _ : state) {
    world.core.SetCurrentPlayer(accounts[step % players]);
    WalkAbout(world.core, now, step++ / players % 2);
  }
  for (const std::string& account : accounts) {
    world.core.SetCurrentPlayer(account);
    world.core.Logout(now);
  }
}

void StartUp(benchmark::State& state, const std::filesystem::path& folder) {
  standin::RuleServices services(folder / "data");
  for (auto _ : state) {
    services.settings.ClearCache();
    core::Core core(services.Host());
    core.Init();
  }
}
void StartUpFull(benchmark::State& state) { StartUp(state, Options().full); }
void StartUpTenth(benchmark::State& state) { StartUp(state, Options().tenth); }

// What the readers alone take for the files that the start reads.
void ReadersAlone(benchmark::State& state) {
  standin::RuleServices services(Options().full / "data");
  RecordingSettings recording(services.settings);
  {
    host::RuleHost host = services.Host();
    core::Core core({recording, host.codecs, host.calendar, host.random, host.log});
    core.Init();
  }
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& path : recording.read) {
    if (std::optional<std::string> text = services.settings.GetSetting(path)) files.emplace_back(path, *text);
  }
  for (auto _ : state) {
    for (const auto& [path, text] : files) {
      if (path.ends_with(".csv")) benchmark::DoNotOptimize(services.codecs.ParseCsv(text));
      if (path.ends_with(".json")) benchmark::DoNotOptimize(services.codecs.ParseJson(text));
      if (path.ends_with(".ini")) benchmark::DoNotOptimize(services.codecs.ParseIni(text));
    }
  }
}

void WordFilter(benchmark::State& state) {
  FilterDictionary dictionary;
  for (int n = 0; n < state.range(0); ++n) dictionary.InsertDictionary(Text("禁词", n));
  dictionary.CreateAutomaton();
  const std::string text = "今天在南京路遇见了一位很会穿搭的朋友，我们一起去喝了咖啡，聊了很久的天。";
  for (auto _ : state) benchmark::DoNotOptimize(Filter::CheckDictionary(dictionary, text));
}

}  // namespace

void RegisterRuleBenchmarks() {
  benchmark::RegisterBenchmark("parse_batch", ParseBatch);
  benchmark::RegisterBenchmark("replay_batch", ReplayBatch);
  benchmark::RegisterBenchmark("action_veteran", ActionOnVeteran);
  benchmark::RegisterBenchmark("action_new", ActionOnNewPlayer);
  benchmark::RegisterBenchmark("login_logout_veteran", LoginLogoutVeteran);
  benchmark::RegisterBenchmark("json_veteran_save", ParseAndWriteVeteranSave);
  benchmark::RegisterBenchmark("action_among", ActionAmong)->Arg(1)->Arg(1000)->Iterations(20000);
  benchmark::RegisterBenchmark("startup_full", StartUpFull)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("startup_tenth", StartUpTenth)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("readers_alone", ReadersAlone)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("word_filter", WordFilter)->Arg(100)->Arg(20000);
}

}  // namespace perlan::bench

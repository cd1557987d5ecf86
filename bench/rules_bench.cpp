// The rule core at a live game's size: a server's replay, actions, logins, many players in one core, the start and
// the word filter. Each figure is a ratio of two measurements made in the same run.
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "base/text.h"
#include "bench/figures.h"
#include "bench/recording_codecs.h"
#include "common/filter.h"
#include "common/settings.h"
#include "common/time.h"
#include "core/core.h"
#include "core/me/me.h"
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

// One generated tree with its saves and batch, and a started core on it.
struct World {
  explicit World(const std::filesystem::path& folder)
      : folder(folder), services(folder / "data"), core(services.Host()) {
    core.Init();
    veteran = *services.codecs.ParseJson(veteranText = ReadFile(folder / "veteran.json"));
    social = *services.codecs.ParseJson(socialText = ReadFile(folder / "social.json"));
    newcomer = *services.codecs.ParseJson(ReadFile(folder / "new.json"));
    batch = *services.codecs.ParseJson(batchText = ReadFile(folder / "batch.json"));
  }

  std::filesystem::path folder;
  standin::RuleServices services;
  core::Core core;
  std::string veteranText, socialText, batchText;
  Value veteran, social, newcomer, batch;
};

World& Full() {
  static World world(Options().full);
  return world;
}

// Walking between two scenes, one way and then back: accepted every time, and the same work for every player. The
// clock goes on across runs, since an action may not be stamped before a player's last one.
void WalkAbout(core::Core& core, bool back) {
  static TimeStamp clock = START;
  clock = Time::AddTime(clock, {.seconds = 1});
  const TimeStamp now = clock;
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
  int step = 0;
  for (auto _ : state) WalkAbout(world.core, ++step % 2);
  world.core.Logout(START);
}
void ActionOnVeteran(benchmark::State& state) { ActionOn(state, &World::veteran); }
void ActionOnNewPlayer(benchmark::State& state) { ActionOn(state, &World::newcomer); }

void LoginLogout(benchmark::State& state, const Value World::*save) {
  World& world = Full();
  for (auto _ : state) {
    if (!world.core.Login(std::string(ACCOUNT), START, world.*save)) state.SkipWithError("the login was refused");
    benchmark::DoNotOptimize(world.core.Logout(START));
  }
}
void LoginLogoutVeteran(benchmark::State& state) { LoginLogout(state, &World::veteran); }
void LoginLogoutSocial(benchmark::State& state) { LoginLogout(state, &World::social); }

void ParseAndWriteSave(benchmark::State& state, const std::string World::*text) {
  World& world = Full();
  for (auto _ : state) {
    const std::optional<Value> save = world.services.codecs.ParseJson(world.*text);
    benchmark::DoNotOptimize(world.services.codecs.WriteJson(*save));
  }
}
void ParseAndWriteVeteranSave(benchmark::State& state) { ParseAndWriteSave(state, &World::veteranText); }
void ParseAndWriteSocialSave(benchmark::State& state) { ParseAndWriteSave(state, &World::socialText); }

// Veterans logged in to the world's core and left there, and the memory that each took.
struct Crowd {
  std::vector<std::string> accounts;
  double bytesPerPlayer = 0;
};

// Of veterans, or of social veterans.
const Crowd& CrowdOf(int players, bool social) {
  static std::map<std::pair<int, bool>, Crowd> crowds;
  const auto [place, isNew] = crowds.try_emplace({players, social});
  Crowd& crowd = place->second;
  if (!isNew) return crowd;
  World& world = Full();
  // The other kind's crowds are done with: a core holds one kind at a time.
  for (auto other = crowds.begin(); other != crowds.end();) {
    if (other->first.second == social) {
      ++other;
      continue;
    }
    for (const std::string& account : other->second.accounts) {
      world.core.SetCurrentPlayer(account);
      world.core.Logout(START);
    }
    other = crowds.erase(other);
  }
  const std::size_t before = mallinfo2().uordblks;
  for (int n = 0; n < players; ++n) {
    crowd.accounts.push_back(Text(social ? "social" : "crowd", players, "_", n));
    if (!world.core.Login(crowd.accounts.back(), START, social ? world.social : world.veteran)) {
      throw std::runtime_error("a login of the crowd was refused");
    }
    world.core.SetCurrentPlayer(std::nullopt);
  }
  crowd.bytesPerPlayer = static_cast<double>(mallinfo2().uordblks - before) / players;
  return crowd;
}

// An action of each of `players` logged-in veterans in turn, as a server meets them: each player's record was last
// touched `players` actions ago.
void ActionAmong(benchmark::State& state, bool social) {
  World& world = Full();
  const int players = static_cast<int>(state.range(0));
  const Crowd& crowd = CrowdOf(players, social);
  state.counters["bytes_per_player"] = crowd.bytesPerPlayer;
  int step = 0;
  for (auto _ : state) {
    world.core.SetCurrentPlayer(crowd.accounts[step % players]);
    WalkAbout(world.core, step++ / players % 2);
  }
  world.core.SetCurrentPlayer(std::nullopt);
}

// The same action, always of one of them: what the core itself spends on having many players.
void ActionOfOneAmong(benchmark::State& state, bool social) {
  World& world = Full();
  const Crowd& crowd = CrowdOf(static_cast<int>(state.range(0)), social);
  world.core.SetCurrentPlayer(crowd.accounts.front());
  // The first walk leaves wherever the turns left the player.
  int step = world.core.me.GetCurrentScene() == "sh_nanjing_road" ? 0 : 1;
  for (auto _ : state) {
    world.core.SetCurrentPlayer(crowd.accounts.front());
    WalkAbout(world.core, ++step % 2);
  }
  world.core.SetCurrentPlayer(std::nullopt);
}
void ActionAmongVeterans(benchmark::State& state) { ActionAmong(state, false); }
void ActionAmongSocial(benchmark::State& state) { ActionAmong(state, true); }
void ActionOfOneAmongVeterans(benchmark::State& state) { ActionOfOneAmong(state, false); }
void ActionOfOneAmongSocial(benchmark::State& state) { ActionOfOneAmong(state, true); }

void StartUp(benchmark::State& state, const std::filesystem::path& folder) {
  standin::RuleServices services(folder / "data");
  for (auto _ : state) {
    services.settings.ClearCache();
    std::optional<core::Core> core(std::in_place, services.Host());
    core->Init();
    // Tearing down is no part of the start.
    state.PauseTiming();
    core.reset();
    state.ResumeTiming();
  }
}
void StartUpFull(benchmark::State& state) { StartUp(state, Options().full); }
void StartUpTenth(benchmark::State& state) { StartUp(state, Options().tenth); }

// What the readers alone take for the texts that the start parses.
void ReadersAlone(benchmark::State& state) {
  standin::RuleServices services(Options().full / "data");
  RecordingCodecs recording(services.codecs);
  {
    host::RuleHost host = services.Host();
    core::Core core({host.settings, recording, host.calendar, host.random, host.log});
    core.Init();
  }
  for (auto _ : state) benchmark::DoNotOptimize(recording.ParseAgain());
}

void WordFilter(benchmark::State& state) {
  FilterDictionary dictionary;
  for (int n = 0; n < state.range(0); ++n) dictionary.InsertDictionary(Text("禁词", n));
  dictionary.CreateAutomaton();
  const std::string text = "今天在南京路遇见了一位很会穿搭的朋友，我们一起去喝了咖啡，聊了很久的天。";
  for (auto _ : state) benchmark::DoNotOptimize(Filter::CheckDictionary(dictionary, text));
}

// Of repeated runs the fastest is the one that the rest of a shared machine disturbed least.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

}  // namespace

void RegisterRuleBenchmarks() {
  const auto add = [](const char* name, void (*run)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, run)->ComputeStatistics("fastest", &Fastest);
  };
  add("parse_batch", ParseBatch);
  add("replay_batch", ReplayBatch);
  add("action_veteran", ActionOnVeteran);
  add("action_new", ActionOnNewPlayer);
  add("login_logout_veteran", LoginLogoutVeteran);
  add("json_veteran_save", ParseAndWriteVeteranSave);
  add("action_among", ActionAmongVeterans)->Arg(1)->Arg(1000)->Iterations(20000);
  add("action_of_one_among", ActionOfOneAmongVeterans)->Arg(1000)->Iterations(20000);
  add("login_logout_social", LoginLogoutSocial);
  add("json_social_save", ParseAndWriteSocialSave);
  add("social_action_among", ActionAmongSocial)->Arg(1)->Arg(1000)->Iterations(20000);
  add("social_action_of_one_among", ActionOfOneAmongSocial)->Arg(1000)->Iterations(20000);
  add("startup_full", StartUpFull)->Unit(benchmark::kMillisecond);
  add("startup_tenth", StartUpTenth)->Unit(benchmark::kMillisecond);
  add("readers_alone", ReadersAlone)->Unit(benchmark::kMillisecond);
  add("word_filter", WordFilter)->Arg(100)->Arg(20000);
}

}  // namespace perlan::bench

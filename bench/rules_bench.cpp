// The rule core at a live game's size: a server's replay, actions, logins, many players in one core, the start and
// the word filter. Each figure is a ratio of two measurements made in the same run.
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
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

// Walking to the other of two scenes: accepted every time, and the same work for every player. The clock goes on
// across runs, since an action may not be stamped before a player's last one.
void WalkAbout(core::Core& core) {
  static TimeStamp clock = START;
  clock = Time::AddTime(clock, {.seconds = 1});
  const TimeStamp now = clock;
  const bool back = core.Get<core::Me>().GetCurrentScene() == "sh_nanjing_road";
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
  for (auto _ : state) WalkAbout(world.core);
  world.core.Logout(START);
}
void ActionOnVeteran(benchmark::State& state) { ActionOn(state, &World::veteran); }
void ActionOnNewPlayer(benchmark::State& state) { ActionOn(state, &World::newcomer); }

// Processor time of this thread: on a shared machine the wall clock also counts the other programs' turns.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string Duration(double seconds) {
  const auto [scale, unit] = seconds < 1e-6   ? std::pair(1e9, "ns")
                             : seconds < 1e-3 ? std::pair(1e6, "us")
                             : seconds < 1    ? std::pair(1e3, "ms")
                                              : std::pair(1.0, "s");
  char text[32];
  std::snprintf(text, sizeof text, "%.4g %s", seconds * scale, unit);
  return text;
}

// A side of a figure. A round of its work gives the processor time of the part that counts, per unit of work, so that
// it can leave out what is no part of the figure.
struct Contender {
  std::string name;
  std::function<double()> round;
};

// Measures the sides of figures in turns, round after round, so that each side meets the load that the others meet:
// on a shared machine the load changes from one second to the next, and sides measured one after the other would meet
// different loads. Each side first has a round that is not counted, to warm its caches and the allocator alike, and
// the order within a round is reversed every other round, so that no side always follows the same one. A figure then
// compares its sides' fastest rounds; the ratios round by round are printed beside, each of two rounds measured one
// right after the other, in the same state of a shared machine, which comes and goes in spells of seconds.
void InTurns(const std::vector<Contender>& contenders, int rounds) {
  for (const Contender& contender : contenders) contender.round();
  std::vector<std::vector<double>> times(contenders.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t n = 0; n < contenders.size(); ++n) {
      const size_t k = round % 2 ? contenders.size() - 1 - n : n;
      times[k].push_back(contenders[k].round());
    }
  }
  for (size_t k = 0; k < contenders.size(); ++k) {
    std::vector<double> sorted = times[k];
    std::sort(sorted.begin(), sorted.end());
    const Spread spread{times[k], sorted.front(), sorted[sorted.size() / 2], sorted.back()};
    Results().sides[contenders[k].name] = spread;
    std::printf("in turns: %-32s fastest %-10s median %-10s slowest %-10s of %d rounds\n", contenders[k].name.c_str(),
                Duration(spread.fastest).c_str(), Duration(spread.median).c_str(), Duration(spread.slowest).c_str(),
                rounds);
  }
  std::fflush(stdout);
}

// A login and a logout of one save, in the world's core.
void LogInAndOut(World& world, const Value& save) {
  if (!world.core.Login(std::string(ACCOUNT), START, save)) throw std::runtime_error("the login was refused");
  benchmark::DoNotOptimize(world.core.Logout(START));
}

// Parsing a save's text and writing it again.
void ParseAndWrite(World& world, const std::string& text) {
  const std::optional<Value> save = world.services.codecs.ParseJson(text);
  benchmark::DoNotOptimize(world.services.codecs.WriteJson(*save));
}

// The time of one of `work`, over enough of them that a round takes some 20 ms: a single login is too short for the
// clock alone. The second of two trials tells how many, the first having warmed the caches.
std::function<double()> Repeated(std::function<void()> work) {
  work();
  const double start = ThreadSeconds();
  work();
  const int times = std::clamp(static_cast<int>(0.02 / std::max(ThreadSeconds() - start, 1e-7)), 1, 10'000);
  return [work = std::move(work), times] {
    const double begun = ThreadSeconds();
    for (int n = 0; n < times; ++n) work();
    return (ThreadSeconds() - begun) / times;
  };
}

// The logins plus logouts of the veteran and the social veteran, in turns with parsing and writing their saves' JSON.
void LoginLogoutInTurns(benchmark::State& state) {
  World& world = Full();
  for (auto _ : state) {
    InTurns({{"login_logout_veteran", Repeated([&] { LogInAndOut(world, world.veteran); })},
             {"json_veteran_save", Repeated([&] { ParseAndWrite(world, world.veteranText); })},
             {"login_logout_social", Repeated([&] { LogInAndOut(world, world.social); })},
             {"json_social_save", Repeated([&] { ParseAndWrite(world, world.socialText); })}},
            101);
  }
}

// Players logged in to a core and left there, and the memory that each took.
struct Crowd {
  core::Core* core = nullptr;
  std::vector<std::string> accounts;
  double bytesPerPlayer = 0;
  long step = 0;  // the actions of the crowd's players in turn so far

  // Logs them out, and nobody is current then.
  void Leave() {
    for (const std::string& account : accounts) {
      core->SetCurrentPlayer(account);
      core->Logout(START);
    }
    accounts.clear();
  }
};

// The nth account of a series, of a live game's form: a zone's two digits and the account's own eight. Its ten
// characters stand inside the string, as every live account's do; an account of more than fifteen would keep them
// apart, and finding its player would cost the line of that text besides the record's.
std::string GameAccount(int series, int n) {
  char account[16];
  std::snprintf(account, sizeof account, "01%02d%06d", series, n);
  return account;
}

// Veterans or social veterans, each with an account of its own.
Crowd LogIn(World& world, int players, bool social, int series) {
  Crowd crowd{&world.core};
  const std::size_t before = mallinfo2().uordblks;
  for (int n = 0; n < players; ++n) {
    crowd.accounts.push_back(GameAccount(series, n));
    if (!world.core.Login(crowd.accounts.back(), START, social ? world.social : world.veteran)) {
      throw std::runtime_error("a login of the crowd was refused");
    }
    world.core.SetCurrentPlayer(std::nullopt);
  }
  crowd.bytesPerPlayer = static_cast<double>(mallinfo2().uordblks - before) / players;
  return crowd;
}

// An action of each player in turn, as a server meets them: each player's record was last touched an action of every
// other player ago. Gives the time of one.
double ActInTurns(Crowd& crowd, int actions) {
  core::Core& core = *crowd.core;
  const double start = ThreadSeconds();
  for (int n = 0; n < actions; ++n) {
    core.SetCurrentPlayer(crowd.accounts[crowd.step++ % crowd.accounts.size()]);
    WalkAbout(core);
  }
  const double seconds = ThreadSeconds() - start;
  core.SetCurrentPlayer(std::nullopt);
  return seconds / actions;
}

// The same action, always of the crowd's first player: what the core itself spends on having many players.
double ActAsOne(Crowd& crowd, int actions) {
  core::Core& core = *crowd.core;
  const double start = ThreadSeconds();
  for (int n = 0; n < actions; ++n) {
    core.SetCurrentPlayer(crowd.accounts.front());
    WalkAbout(core);
  }
  const double seconds = ThreadSeconds() - start;
  core.SetCurrentPlayer(std::nullopt);
  return seconds / actions;
}

// A core of its own for the crowds, so that the player alone is alone in the world's.
World& CrowdWorld() {
  static World world(Options().full);
  return world;
}

// 1,000 players in one core against one in another, their actions measured in turns; `kind` names the figures'
// sides. A core holds one kind of crowd at a time.
void CrowdInTurns(benchmark::State& state, bool social, const std::string& kind) {
  constexpr int PLAYERS = 1000;
  constexpr int ACTIONS = 4000;  // in a round: four of each of the crowd's players
  static Crowd crowd;
  for (auto _ : state) {
    crowd.Leave();
    crowd = LogIn(CrowdWorld(), PLAYERS, social, social ? 20 : 10);
    Results().values[Text(kind, "_among/1000:bytes_per_player")] = crowd.bytesPerPlayer;
    Crowd alone = LogIn(Full(), 1, social, social ? 21 : 11);
    InTurns({{Text(kind, "_among/1"), [&] { return ActInTurns(alone, ACTIONS); }},
             {Text(kind, "_among/1000"), [&] { return ActInTurns(crowd, ACTIONS); }},
             {Text(kind, "_of_one_among/1000"), [&] { return ActAsOne(crowd, ACTIONS); }}},
            200);
    alone.Leave();
  }
  state.counters["bytes_per_player"] = crowd.bytesPerPlayer;
}
void ActionAmongVeterans(benchmark::State& state) { CrowdInTurns(state, false, "action"); }
void ActionAmongSocial(benchmark::State& state) { CrowdInTurns(state, true, "social_action"); }

// The rule core's start on settings that are not read yet. Tearing down is no part of the start.
double TimeStart(standin::RuleServices& services) {
  services.settings.ClearCache();
  const double start = ThreadSeconds();
  std::optional<core::Core> core(std::in_place, services.Host());
  core->Init();
  const double seconds = ThreadSeconds() - start;
  core.reset();
  return seconds;
}

// The start on the full tree and on a tenth of its rows, and the readers alone on the texts that the start parses.
void StartUpInTurns(benchmark::State& state) {
  standin::RuleServices full(Options().full / "data");
  standin::RuleServices tenth(Options().tenth / "data");
  standin::RuleServices read(Options().full / "data");
  RecordingCodecs recording(read.codecs);
  {
    host::RuleHost host = read.Host();
    core::Core core({host.settings, recording, host.calendar, host.random, host.log});
    core.Init();
  }
  const auto readersAlone = [&] {
    const double start = ThreadSeconds();
    benchmark::DoNotOptimize(recording.ParseAgain());
    return ThreadSeconds() - start;
  };
  for (auto _ : state) {
    InTurns({{"startup_full", [&] { return TimeStart(full); }},
             {"startup_tenth", [&] { return TimeStart(tenth); }},
             {"readers_alone", readersAlone}},
            21);
  }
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
  // Each measures its figures' sides in turns, in one run of its own.
  const auto inTurns = [](const char* name, void (*run)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
  };
  inTurns("action_among_in_turns", ActionAmongVeterans);
  inTurns("login_logout_in_turns", LoginLogoutInTurns);
  inTurns("social_action_among_in_turns", ActionAmongSocial);
  inTurns("startup_in_turns", StartUpInTurns);
  add("word_filter", WordFilter)->Arg(100)->Arg(20000);
}

}  // namespace perlan::bench

// Runs every benchmark, then prints each figure beside its target. The client's figures are instructions that
// perlan_count was found to take under callgrind, one "name count" a line in COUNTS; of its tour of the windows, the
// ten costliest openings are printed too.
//
//   perlan_bench FULL_FOLDER TENTH_FOLDER COUNTS [benchmark options]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "bench/figures.h"

namespace perlan::bench {
namespace {

BenchOptions options;

// The name of a count of the windows' tour: "open:UI_A,UI_B" for a touch that opened those windows.
constexpr std::string_view OPENING = "open:";

// Keeps each run's time per iteration and its counters, by the run's name.
class Collector final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // Of repeated runs the fastest stands for them all.
      const bool repeated = run.run_type == Run::RT_Aggregate;
      if (repeated && run.aggregate_name != "fastest") continue;
      const std::string name = run.run_name.str();
      // Processor time: on a shared machine the wall clock also counts the other programs' turns.
      times[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [counter, value] : run.counters) counters[name + ":" + counter] = value.value;
    }
  }

  std::map<std::string, double> times;  // seconds of processor time
  std::map<std::string, double> counters;
};

struct Figure {
  const char* work;
  const char* target;
  std::function<std::optional<double>(const Collector&)> measure;
  double limit;
  const char* unit;
};

// Sides measured in turns compare their fastest rounds, those that the rest of the machine disturbed least. The ratios
// round by round, printed beside them, show what the load did: work that misses the cache over a thousand players'
// records suffers more from a busy neighbour than the same work on one.
std::optional<double> Ratio(const Collector& runs, const std::string& over, const std::string& under) {
  const std::map<std::string, Spread>& sides = Results().sides;
  if (sides.contains(over) && sides.contains(under)) return sides.at(over).fastest / sides.at(under).fastest;
  if (!runs.times.contains(over) || !runs.times.contains(under)) return std::nullopt;
  return runs.times.at(over) / runs.times.at(under);
}

std::optional<double> Measure(const std::string& name, double unit) {
  const std::map<std::string, double>& values = Results().values;
  if (!values.contains(name)) return std::nullopt;
  return values.at(name) / unit;
}

// The count of each window's opening, by the window: a touch that opened several counts for each of them.
std::map<std::string, double> WindowOpenings(const std::map<std::string, double>& counts) {
  std::map<std::string, double> windows;
  for (const auto& [name, count] : counts) {
    if (!name.starts_with(OPENING)) continue;
    std::string_view opened = std::string_view(name).substr(OPENING.size());
    while (!opened.empty()) {
      const size_t comma = std::min(opened.find(','), opened.size());
      windows[std::string(opened.substr(0, comma))] = count;
      opened.remove_prefix(std::min(comma + 1, opened.size()));
    }
  }
  return windows;
}

std::map<std::string, double> ReadCounts(const char* path) {
  std::map<std::string, double> counts;
  std::ifstream lines(path);
  std::string name;
  double count = 0;
  while (lines >> name >> count) counts[name] = count;
  return counts;
}

}  // namespace

const BenchOptions& Options() { return options; }

RoundRatios CompareRounds(const Spread& over, const Spread& under) {
  std::vector<double> ratios;
  for (size_t round = 0; round < std::min(over.rounds.size(), under.rounds.size()); ++round) {
    ratios.push_back(over.rounds[round] / under.rounds[round]);
  }
  if (ratios.empty()) return {};
  std::sort(ratios.begin(), ratios.end());
  return {ratios.front(), ratios[ratios.size() / 2], ratios.back()};
}

Measured& Results() {
  static Measured measured;
  return measured;
}

}  // namespace perlan::bench

int main(int argc, char** argv) {
  using namespace perlan::bench;
  if (argc < 4) {
    std::cerr << "usage: perlan_bench FULL_FOLDER TENTH_FOLDER COUNTS [benchmark options]\n";
    return 2;
  }
  options = {argv[1], argv[2]};
  const std::map<std::string, double> counts = ReadCounts(argv[3]);
  const std::map<std::string, double> windows = WindowOpenings(counts);
  argv[3] = argv[0];
  argc -= 3;
  argv += 3;
  benchmark::Initialize(&argc, argv);
  RegisterRuleBenchmarks();
  Collector runs;
  benchmark::RunSpecifiedBenchmarks(&runs);

  std::vector<std::pair<std::string, std::string>> ratios;
  const auto ratio = [&ratios](std::string over, std::string under) {
    if (std::ranges::find(ratios, std::pair(over, under)) == ratios.end()) ratios.emplace_back(over, under);
    return [over, under](const Collector& collected) { return Ratio(collected, over, under); };
  };
  const auto value = [](std::string name, double unit) {
    return [name, unit](const Collector&) { return Measure(name, unit); };
  };
  const auto count = [&counts](std::string name, double unit = 1) {
    return [&counts, name, unit](const Collector&) -> std::optional<double> {
      if (!counts.contains(name)) return std::nullopt;
      return counts.at(name) / unit;
    };
  };
  const auto countRatio = [&counts](std::string over, std::string under) {
    return [&counts, over, under](const Collector&) -> std::optional<double> {
      if (!counts.contains(over) || !counts.contains(under)) return std::nullopt;
      return counts.at(over) / counts.at(under);
    };
  };
  // A window's opening on the tour.
  const auto window = [&windows](std::string name) {
    return [&windows, name](const Collector&) -> std::optional<double> {
      if (!windows.contains(name)) return std::nullopt;
      return windows.at(name) / 1e6;
    };
  };
  const std::vector<Figure> figures{
      {"replaying a mixed sync batch (decode and rules)", "at most 2 times parsing its JSON",
       ratio("replay_batch", "parse_batch"), 2, "x"},
      {"one action on the veteran", "at most 1.5 times the same on a new player", ratio("action_veteran", "action_new"),
       1.5, "x"},
      {"the veteran's login plus logout", "at most parsing and writing that save's JSON",
       ratio("login_logout_veteran", "json_veteran_save"), 1, "x"},
      {"1,000 veterans in one Core: memory each", "at most 1 MB", value("action_among/1000:bytes_per_player", 1 << 20),
       1, "MB"},
      {"1,000 veterans in one Core: an action, in turn", "at most 1.5 times as slow as with one",
       ratio("action_among/1000", "action_among/1"), 1.5, "x"},
      {"  the same, always of one of them", "at most 1.5 times as slow as with one",
       ratio("action_of_one_among/1000", "action_among/1"), 1.5, "x"},
      {"start-up", "at most 1.5 times the readers' own parsing of the files", ratio("startup_full", "readers_alone"),
       1.5, "x"},
      {"  the same in instructions", "at most 1.4 times", countRatio("startup", "readers_alone"), 1.4, "x"},
      {"start-up on 10 times the rows", "at most 12 times as long", ratio("startup_full", "startup_tenth"), 12, "x"},
      {"the word filter with 20,000 plain words", "at most 2 times as slow as with 100",
       ratio("word_filter/20000", "word_filter/100"), 2, "x"},
      {"an idle frame on the main screen, veteran", "at most 1.5 times a new player's on the sample",
       countRatio("idle_frame_veteran", "idle_frame_new"), 1.5, "x"},
      {"  the same in instructions", "at most 200,000", count("idle_frame_veteran", 1e3), 200, "k"},
      {"opening the wardrobe, veteran", "at most 20 million instructions", count("open_wardrobe_veteran", 1e6), 20,
       "M"},
      // The social veteran: 500 friends, 1,000 mails, 200 chats, 50 running events, an academy of 100, a party, a
      // bestie, a garden of 30 pots and two children.
      {"an idle frame, social veteran, every feature polling", "at most 1.1 times a new player's on the sample",
       countRatio("idle_frame_social", "idle_frame_new"), 1.1, "x"},
      {"  the same in instructions", "at most 100,000", count("idle_frame_social", 1e3), 100, "k"},
      {"  the same in allocations", "none", count("idle_frame_social_allocations"), 0, ""},
      {"opening the mailbox, social veteran", "at most 20 million instructions", count("open_mailbox_social", 1e6), 20,
       "M"},
      {"opening the friend list, social veteran", "at most 20 million instructions", count("open_friends_social", 1e6),
       20, "M"},
      {"opening the event hub, social veteran", "at most 20 million instructions", count("open_events_social", 1e6), 20,
       "M"},
      {"opening the academy home, social veteran", "at most 20 million instructions", count("open_academy_social", 1e6),
       20, "M"},
      // Windows that open from others, each the way a player reaches it from the main screen.
      {"the mailbox by the notification bar, social veteran", "at most 20 million instructions",
       count("open_msg_by_bar_social", 1e6), 20, "M"},
      {"a chat partner's card from the mailbox, social veteran", "at most 20 million instructions",
       count("open_lbsdetailinfo_social", 1e6), 20, "M"},
      {"asking before deleting all the mail, social veteran", "at most 20 million instructions",
       count("open_msgbox_social", 1e6), 20, "M"},
      {"an event page's reward claimed, social veteran", "at most 20 million instructions",
       count("open_recvreward_social", 1e6), 20, "M"},
      {"a casual game from its list, social veteran", "at most 20 million instructions",
       count("open_casualgame_social", 1e6), 20, "M"},
      {"the social veteran's login plus logout", "at most 0.5 times parsing and writing that save's JSON",
       ratio("login_logout_social", "json_social_save"), 0.5, "x"},
      {"  the same in instructions", "at most 0.5 times", countRatio("login_logout_social", "json_social_save"), 0.5,
       "x"},
      {"1,000 social veterans in one Core: memory each", "at most 1 MB",
       value("social_action_among/1000:bytes_per_player", 1 << 20), 1, "MB"},
      {"1,000 social veterans in one Core: an action, in turn", "at most 1.5 times as slow as with one",
       ratio("social_action_among/1000", "social_action_among/1"), 1.5, "x"},
      {"  the same, always of one of them", "at most 1.5 times as slow as with one",
       ratio("social_action_of_one_among/1000", "social_action_among/1"), 1.5, "x"},
      // The two openings of the tour that do the most: the app's start to its title screen, without the rule
      // core's start, which is the start-up's figure; and the login from the tap on the game's entry, with the 200
      // conversations that waited for her.
      {"the app's start to the title screen, social veteran", "at most 20 million instructions", window("UI_MAINMENU"),
       20, "M"},
      {"the tap on the game's entry, social veteran", "at most 20 million instructions", window("UI_LOADING"), 20, "M"},
      {"opening any window, social veteran: the costliest", "at most 20 million instructions",
       [&windows](const Collector&) -> std::optional<double> {
         if (windows.empty()) return std::nullopt;
         return std::ranges::max(windows | std::views::values) / 1e6;
       },
       20, "M"},
      {"start-up with every feature's settings", "at most 1.5 times the readers' own parsing of the files",
       ratio("startup_full", "readers_alone"), 1.5, "x"},
      // Two windows as the tour reaches them: the card once what the look through the chat page set going came in,
      // and the costliest frame of that; the garden's log with what the look set going under it.
      {"a chat partner's card, the chat page's portraits come", "at most 20 million instructions",
       count("open_lbsdetailinfo_looked_social", 1e6), 20, "M"},
      {"  the costliest frame of those portraits coming", "at most 20 million instructions",
       count("chat_portraits_frame_social", 1e6), 20, "M"},
      {"the garden's log from the visit list, social veteran", "at most 20 million instructions",
       count("open_garden_log_social", 1e6), 20, "M"},
  };

  // How steady the ratios of sides measured in turns were: the least, median and greatest of the rounds' ratios, and
  // the ratio of the two sides' fastest rounds.
  std::printf("\n%-60s %8s %8s %8s %8s\n", "measured in turns, round by round", "least", "median", "greatest",
              "fastest");
  for (const auto& [over, under] : ratios) {
    const std::map<std::string, Spread>& sides = Results().sides;
    if (!sides.contains(over) || !sides.contains(under)) continue;
    const RoundRatios rounds = CompareRounds(sides.at(over), sides.at(under));
    std::printf("%-60s %6.2f x %6.2f x %6.2f x %6.2f x\n", (over + " / " + under).c_str(), rounds.least, rounds.median,
                rounds.greatest, sides.at(over).fastest / sides.at(under).fastest);
  }

  // The windows' tour: the ten costliest openings.
  std::vector<std::pair<double, std::string>> costliest;
  for (const auto& [window, count] : windows) costliest.emplace_back(count, window);
  std::ranges::sort(costliest, std::greater());
  if (!costliest.empty()) std::printf("\n%-60s %8s\n", "the costliest windows to open, social veteran", "M instr");
  for (size_t n = 0; n < std::min<size_t>(10, costliest.size()); ++n) {
    std::printf("%-60s %8.2f\n", costliest[n].second.c_str(), costliest[n].first / 1e6);
  }

  std::printf("\n%-54s %10s   %s\n", "work", "figure", "target");
  bool allMet = true;
  for (const Figure& figure : figures) {
    const std::optional<double> value = figure.measure(runs);
    if (!value) {
      std::printf("%-54s %10s   %s\n", figure.work, "not run", figure.target);
      continue;
    }
    const bool met = *value <= figure.limit;
    allMet = allMet && met;
    std::printf("%-54s %8.2f %-2s  %s%s\n", figure.work, *value, figure.unit, figure.target, met ? "" : "  (missed)");
  }
  benchmark::Shutdown();
  return allMet ? 0 : 1;
}

// Runs every benchmark, then prints each figure beside its target.
//
//   perlan_bench FULL_FOLDER TENTH_FOLDER [benchmark options]
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/figures.h"

namespace perlan::bench {
namespace {

BenchOptions options;

// Keeps each run's time per iteration and its counters, by the run's name.
class Collector final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      times[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [name, counter] : run.counters) counters[run.benchmark_name() + ":" + name] = counter.value;
    }
  }

  std::map<std::string, double> times;  // seconds
  std::map<std::string, double> counters;
};

struct Figure {
  const char* work;
  const char* target;
  std::function<std::optional<double>(const Collector&)> measure;
  double limit;
  const char* unit;
};

std::optional<double> Ratio(const Collector& runs, const std::string& over, const std::string& under) {
  if (!runs.times.contains(over) || !runs.times.contains(under)) return std::nullopt;
  return runs.times.at(over) / runs.times.at(under);
}

}  // namespace

const BenchOptions& Options() { return options; }

}  // namespace perlan::bench

int main(int argc, char** argv) {
  using namespace perlan::bench;
  if (argc < 3) {
    std::cerr << "usage: perlan_bench FULL_FOLDER TENTH_FOLDER [benchmark options]\n";
    return 2;
  }
  options = {argv[1], argv[2]};
  argv[2] = argv[0];
  argc -= 2;
  argv += 2;
  benchmark::Initialize(&argc, argv);
  RegisterRuleBenchmarks();
  Collector runs;
  benchmark::RunSpecifiedBenchmarks(&runs);

  const auto ratio = [](std::string over, std::string under) {
    return [over, under](const Collector& collected) { return Ratio(collected, over, under); };
  };
  const std::vector<Figure> figures{
      {"replaying a mixed sync batch (decode and rules)", "at most 2 times parsing its JSON",
       ratio("replay_batch", "parse_batch"), 2, "x"},
      {"one action on the veteran", "at most 1.5 times the same on a new player", ratio("action_veteran", "action_new"),
       1.5, "x"},
      {"the veteran's login plus logout", "at most parsing and writing that save's JSON",
       ratio("login_logout_veteran", "json_veteran_save"), 1, "x"},
      {"1,000 veterans in one Core: memory each", "at most 1 MB",
       [](const Collector& collected) -> std::optional<double> {
         const auto found = collected.counters.find("action_among/1000/iterations:20000:bytes_per_player");
         if (found == collected.counters.end()) return std::nullopt;
         return found->second / (1 << 20);
       },
       1, "MB"},
      {"1,000 veterans in one Core: an action", "at most 1.5 times as slow as with one",
       ratio("action_among/1000/iterations:20000", "action_among/1/iterations:20000"), 1.5, "x"},
      {"start-up", "at most 2 times the readers' own parsing of the files", ratio("startup_full", "readers_alone"), 2,
       "x"},
      {"start-up on 10 times the rows", "at most 12 times as long", ratio("startup_full", "startup_tenth"), 12, "x"},
      {"the word filter with 20,000 plain words", "at most 2 times as slow as with 100",
       ratio("word_filter/20000", "word_filter/100"), 2, "x"},
  };

  std::printf("\n%-48s %10s   %s\n", "work", "figure", "target");
  bool allMet = true;
  for (const Figure& figure : figures) {
    const std::optional<double> value = figure.measure(runs);
    if (!value) {
      std::printf("%-48s %10s   %s\n", figure.work, "not run", figure.target);
      continue;
    }
    const bool met = *value <= figure.limit;
    allMet = allMet && met;
    std::printf("%-48s %8.2f %-2s  %s%s\n", figure.work, *value, figure.unit, figure.target, met ? "" : "  (missed)");
  }
  std::printf("%-48s %10s   %s\n", "an idle frame on the main screen", "not run", "needs the main screen");
  std::printf("%-48s %10s   %s\n", "opening the wardrobe", "not run", "needs the wardrobe");
  benchmark::Shutdown();
  return allMet ? 0 : 1;
}

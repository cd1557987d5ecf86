// The benchmarks' shared options, and the table that sets each figure beside its target.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace perlan::bench {

struct BenchOptions {
  std::filesystem::path full;   // the generated tree at a live game's size
  std::filesystem::path tenth;  // the same with a tenth of the generated rows
};
const BenchOptions& Options();

void RegisterRuleBenchmarks();

// A side of a figure measured in turns with the other side: its rounds' processor time per unit of work, in seconds,
// in the order of the rounds.
struct Spread {
  std::vector<double> rounds;
  double fastest = 0;
  double median = 0;
  double slowest = 0;
};

// Two sides measured in turns: the least, median and greatest of their rounds' ratios, each round's two measured one
// right after the other.
struct RoundRatios {
  double least = 0;
  double median = 0;
  double greatest = 0;
};
RoundRatios CompareRounds(const Spread& over, const Spread& under);

// What the benchmarks measured in turns, by the side's name, and the other values that they measured, such as the
// memory that each player of a crowd takes.
struct Measured {
  std::map<std::string, Spread> sides;
  std::map<std::string, double> values;
};
Measured& Results();

}  // namespace perlan::bench

// The benchmarks' shared options, and the table that sets each figure beside its target.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

namespace perlan::bench {

struct BenchOptions {
  std::filesystem::path full;   // the generated tree at a live game's size
  std::filesystem::path tenth;  // the same with a tenth of the generated rows
};
const BenchOptions& Options();

void RegisterRuleBenchmarks();

}  // namespace perlan::bench

// Where a running total of experience stands in a table of levels.
#pragma once

#include <span>

#include "base/number.h"

namespace perlan::core {

struct LevelProgress {
  int level = 0;
  Number exp = 0;  // within the level

  bool operator==(const LevelProgress&) const = default;
};

// `needs` holds what each level takes to pass, from level 1 on. Beyond them all it is the last level, full.
inline LevelProgress WalkLevels(std::span<const Number> needs, Number exp) {
  LevelProgress progress;
  for (const Number need : needs) {
    if (exp < need) return {progress.level + 1, exp};
    exp -= need;
    progress = {progress.level + 1, need};
  }
  return progress;
}

}  // namespace perlan::core

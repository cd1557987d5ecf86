// Where a running total of experience stands in a table of levels.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/number.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

struct LevelProgress {
  int level = 0;
  Number exp = 0;  // within the level

  bool operator==(const LevelProgress&) const = default;
};

// What each level takes to pass, from a file with the columns "level" and "exp": from level 1 up to the first gap.
std::vector<Number> LoadLevelNeeds(const SettingsReader& files, std::string_view path);

// Beyond all the levels it is the last one, full.
LevelProgress WalkLevels(std::span<const Number> needs, Number exp);

}  // namespace perlan::core

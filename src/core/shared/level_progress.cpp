/*
 * Loads the experience that each level takes and walks a running total through it, one level at a
 * time.
 */
#include "core/shared/level_progress.h"

#include "base/lists.h"
#include "common/settings.h"

namespace perlan::core {
namespace {

struct LevelRow {
  int level = 0;
  Number exp = 0;

  void Describe(auto& io) {
    io.Required("level", level);
    io.Optional("exp", exp);
  }
};

}  // namespace

std::vector<Number> LoadLevelNeeds(const SettingsReader& files, std::string_view path) {
  const std::map<int, LevelRow> rows = files.RowsBy(path, &LevelRow::level);
  // The next level sought is one more than the number found, so rows for levels 1, 2 and 4 yield
  // two needs.
  std::vector<Number> needs;
  while (const LevelRow* row = Find(rows, Count(needs) + 1)) needs.push_back(row->exp);
  return needs;
}

// With needs of 10 and 20, a total of 10 is level 2 with 0, 15 is level 2 with 5, and 40 is level
// 2 with 20. An empty table gives level 0.
LevelProgress WalkLevels(std::span<const Number> needs, Number exp) {
  LevelProgress progress;
  for (const Number need : needs) {
    if (exp < need) return {progress.level + 1, exp};
    exp -= need;
    progress = {progress.level + 1, need};
  }
  return progress;
}

}  // namespace perlan::core

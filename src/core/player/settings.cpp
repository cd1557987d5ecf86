/*
 * Reads the player's tables into one PlayerSettings value, with ranks and levels checked for gaps
 * and the first looks trimmed of their last row.
 */
#include "core/player/settings.h"

#include "base/text.h"
#include "common/settings.h"

namespace perlan::core {
namespace {

// The last row of such a file is never offered.
std::vector<std::vector<int>> LoadLooks(const SettingsReader& files, std::string_view path) {
  std::vector<std::vector<int>> looks;
  files.ForEachPlainRow(
      path, [&](const Value& cells, const Place& place) { looks.push_back(Decode<std::vector<int>>(cells, place)); });
  // The check matters for an empty file, since pop_back on an empty vector is undefined.
  if (!looks.empty()) looks.pop_back();
  return looks;
}

// Indexes the rows by the given member and fails at the first number from 1 to last that has no
// row, so later lookups in that range find one. Rows outside the range are kept unchecked.
template <class Row>
std::map<int, Row> LoadSteps(const SettingsReader& files, std::string_view path, int Row::*key, int last) {
  std::map<int, Row> rows = files.RowsBy(path, key);
  for (int step = 1; step <= last; ++step) {
    if (!rows.contains(step)) Place::InSettings(path).Fail(Text("no row for ", step));
  }
  return rows;
}

}  // namespace

PlayerSettings PlayerSettings::Load(const SettingsReader& files) {
  return {
      .ranks = LoadSteps(files, "/common/player/rank.csv", &RankSetting::rank, PLAYER_RANK_MAX),
      .levels = LoadSteps(files, "/common/player/level.csv", &LevelSetting::level, PLAYER_LEVEL_MAX),
      .initAppearances = LoadLooks(files, "/common/player/init_appearance.csv"),
      .initCostumes = LoadLooks(files, "/common/player/init_costume.csv"),
      .photoFrames = files.RowsBy("/common/player/photo_frame.csv", &PhotoFrameSetting::id),
      .scenePrices = files.RowsBy("/common/scene/scene_price.csv", &ScenePriceSetting::scene),
      .scenes = SceneMap::Load(files),
  };
}

}  // namespace perlan::core

// The bubbles that the player taps in film jobs, on dates and at parties, and where they and the figures stand.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "core/shared/columns.h"

namespace perlan {
class RandomBase;
class SettingsReader;
}  // namespace perlan

namespace perlan::core {

// The taps of one seeded round, and the most that one of its bubbles takes.
inline constexpr int POP_GROUP_TOTAL_HITS = 9;
inline constexpr int POP_GROUP_MAX_HITS = 3;

// x and y are fractions of the scene's width and height.
struct LayerPoint {
  int layer = 0;
  Number x = 0;
  Number y = 0;

  void Describe(Fields& io);
};

struct FigurePosition : LayerPoint {
  bool flip = false;
  Number zoomsize = 1;
  std::optional<int> starid;  // the star whose place this is

  void Describe(Fields& io);
};

// How far the view is scrolled.
struct ViewOffset {
  int layer = 0;
  Number offset = 0;

  void Describe(Fields& io);
};

struct PopSetting : LayerPoint {
  int id = 0;
  int hit_num = 0;  // only where the groups are fixed
  std::string desc;
  bool pop_dir = false;       // points down
  bool progress_dir = false;  // the bar's pointer sits on the left
  std::optional<int> achievement;

  void Describe(Fields& io);
};

using PopSettings = std::map<int, PopSetting>;
using PopGroups = std::vector<std::vector<int>>;

struct PopState {
  int nHitNum = 0;
  int nHitMax = 0;
  std::optional<int> nSurpriseIdx;  // on a film job's surprise bubble, its row of the surprise list

  bool operator==(const PopState&) const = default;
};

// The unfinished bubbles of the open group, by id.
using PopMap = std::map<int, PopState>;

// The field "pop" of a save: a list, left out when there is no bubble.
void DescribePops(Fields& io, std::optional<PopMap>& pops);

// Seeded rounds know a bubble by its row number, fixed groups by its "id".
PopSettings PopsByPosition(std::vector<PopSetting> rows);
PopSettings PopsById(std::vector<PopSetting> rows, std::string_view path);
PopGroups LoadPopGroups(const SettingsReader& files, std::string_view path, const PopSettings& pops);

// A seeded round: first all the hit counts are drawn, then the bubbles.
PopMap DrawPopGroup(RandomBase& rand, const PopSettings& pops);
PopMap OpenPopGroup(const std::vector<int>& group, const PopSettings& pops);
// The progress that all the groups together yield.
Number CountGroupStars(const PopGroups& groups, const PopSettings& pops, Number starsPerHit);

}  // namespace perlan::core

/*
 * Builds the bubble rounds from settings and carries open ones through saves. Seeded rounds go
 * from PopsByPosition to DrawPopGroup; fixed ones go from PopsById through LoadPopGroups to
 * OpenPopGroup and CountGroupStars. In both, a round is a PopMap of bubble ids with the taps each
 * one takes.
 */
#include "core/shared/bubbles.h"

#include "base/text.h"
#include "common/math.h"
#include "common/settings.h"

namespace perlan::core {
namespace {

struct SavedPop {
  int id = 0;
  PopState state;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("hit", state.nHitNum);
    io.Optional("max", state.nHitMax);
    io.Optional("surprise", state.nSurpriseIdx);
    io.Check(state.nHitNum >= 0 && state.nHitNum <= state.nHitMax, "hit", "out of range");
  }
};

}  // namespace

void LayerPoint::Describe(Fields& io) {
  io.Optional("layer", layer);
  io.Optional("x", x);
  io.Optional("y", y);
}

void FigurePosition::Describe(Fields& io) {
  LayerPoint::Describe(io);
  DescribeSwitch(io, "flip", flip);
  io.Optional("zoomsize", zoomsize);
  io.Optional("starid", starid);
}

void ViewOffset::Describe(Fields& io) {
  io.Optional("layer", layer);
  io.Optional("offset", offset);
}

void PopSetting::Describe(Fields& io) {
  LayerPoint::Describe(io);
  io.Optional("id", id);
  io.Optional("hit_num", hit_num);
  io.Optional("desc", desc);
  DescribeSwitch(io, "pop_dir", pop_dir);
  DescribeSwitch(io, "progress_dir", progress_dir);
  io.Optional("achievement", achievement);
}

// No map and an empty map save alike, so loading either leaves pops as it was passed in.
void DescribePops(Fields& io, std::optional<PopMap>& pops) {
  std::vector<SavedPop> rows;
  if (pops) {
    for (const auto& [id, state] : *pops) rows.push_back({id, state});
  }
  io.Sparse("pop", rows);
  if (!io.reading() || rows.empty()) return;
  pops.emplace();
  for (const SavedPop& row : rows) (*pops)[row.id] = row.state;
}

PopSettings PopsByPosition(std::vector<PopSetting> rows) {
  PopSettings pops;
  for (PopSetting& row : rows) {
    row.id = Count(pops) + 1;
    pops[row.id] = row;
  }
  return pops;
}

PopSettings PopsById(std::vector<PopSetting> rows, std::string_view path) {
  PopSettings pops;
  for (const PopSetting& row : rows) {
    // A fixed group takes its taps from this column, so a bubble without a count stops the load.
    if (row.hit_num <= 0) Place::InSettings(path).Fail(Text("bubble ", row.id, ": hit_num: not above 0"));
    pops[row.id] = row;
  }
  return pops;
}

PopGroups LoadPopGroups(const SettingsReader& files, std::string_view path, const PopSettings& pops) {
  PopGroups groups;
  files.ForEachPlainRow(path, [&](const Value& cells, const Place& place) {
    const std::vector<int>& group = groups.emplace_back(Decode<std::vector<int>>(cells, place));
    if (group.empty()) place.Fail("a group without bubbles");
    for (int id : group) {
      // Opening and counting look ids up with at(), which throws on an unknown one, so the ids are
      // checked here while the place in the file is known.
      if (!pops.contains(id)) place.Fail(Text("no bubble ", id));
    }
  });
  return groups;
}

PopMap DrawPopGroup(RandomBase& rand, const PopSettings& pops) {
  std::vector<int> hits;
  // Each draw is cut to the taps still left, so the sum is exactly 9: after 3, 2 and 3, a drawn 3
  // becomes 1. The number of draws then sets how many bubbles the lot takes, and changing the
  // order of these calls would change the round a seed gives.
  for (int left = POP_GROUP_TOTAL_HITS; left > 0; left -= hits.back()) {
    hits.push_back(std::min(rand.Random(POP_GROUP_MAX_HITS), left));
  }
  PopMap open;
  for (size_t slot = 0; int id : rand.Lot(Count(hits), Keys(pops))) open[id].nHitMax = hits[slot++];
  return open;
}

PopMap OpenPopGroup(const std::vector<int>& group, const PopSettings& pops) {
  PopMap open;
  for (int id : group) open[id].nHitMax = pops.at(id).hit_num;
  return open;
}

Number CountGroupStars(const PopGroups& groups, const PopSettings& pops, Number starsPerHit) {
  Number stars = 0;
  for (const std::vector<int>& group : groups) {
    for (int id : group) stars += pops.at(id).hit_num * starsPerHit;
  }
  return stars;
}

}  // namespace perlan::core

/*
 * Turns positions in radians into grid cells and lists the cells around one, wrapping past the
 * grid's edges.
 */
#include "common/location.h"

#include <numbers>

namespace perlan::Location {
namespace {

constexpr Number FULL_CIRCLE = 2 * std::numbers::pi;

// Into the `cells` numbers around 0.
int Wrap(int index, int cells) {
  // Corrects by one grid width at most, so offsets must stay below that: with 8 cells the range is
  // -4 to 3, and 4 becomes -4.
  if (2 * index < -cells) index += cells;
  if (2 * index >= cells) index -= cells;
  return index;
}

}  // namespace

RegionId LonlatToIndex(const LocationGridSetting& grid, const Lonlat& position) {
  return {FloorToInt(position[0] / (FULL_CIRCLE / grid.nRegionLonDiv)),
          FloorToInt(position[1] / (FULL_CIRCLE / grid.nRegionLatDiv))};
}

RegionId OffsetRegionId(const LocationGridSetting& grid, RegionId cell, int dx, int dy) {
  // Latitude spans half a circle, hence half the divisions.
  return {Wrap(cell.x + dx, grid.nRegionLonDiv), Wrap(cell.y + dy, grid.nRegionLatDiv / 2)};
}

std::vector<RegionId> Ring(const LocationGridSetting& grid, RegionId centre, int level) {
  if (level == 0) return {centre};
  const auto at = [&](int dx, int dy) { return OffsetRegionId(grid, centre, dx, dy); };
  std::vector<RegionId> ring{at(level, level), at(level, -level), at(-level, -level), at(-level, level)};
  // The sides without their corners: level 1 gives 4 + 4 = 8 cells, level 2 gives 4 + 12 = 16.
  for (int i = 1 - level; i < level; ++i)
    ring.insert(ring.end(), {at(i, level), at(i, -level), at(level, i), at(-level, i)});
  return ring;
}

}  // namespace perlan::Location

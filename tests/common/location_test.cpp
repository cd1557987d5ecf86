/*
 * Checks the grid index that finds units around a point. Each search test fills the index through
 * UpdateUnit, creates a search from the centre with a quota, then draws pages from it until the
 * quota or the rings run out. The search keeps its own progress, so the order of the page calls
 * matters.
 */
#include "common/location.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/text.h"
#include "standin/rules/services.h"

namespace perlan::Location {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Cells are an eighth of a circle wide, about 0.79.
class LocationTest : public testing::Test {
 protected:
  static std::vector<std::string> Next(AroundSearch<int>& search, int count) {
    std::vector<std::string> ids;
    for (const auto& found : search.NextSearch(count)) ids.push_back(found.unit->id);
    return ids;
  }

  const LocationGridSetting grid{8, 8, 1,
                                 [](const Lonlat& a, const Lonlat& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }};
  const Lonlat centre{0.1, 0.1};
  standin::MemoryLog log;
  LocationBase<int> index{grid, log};  // each unit's context is its fame
};

TEST_F(LocationTest, RingsBeginWithTheirCornersAndWrapAroundTheWorld) {
  const std::vector<RegionId> expected{{-4, -2}, {-4, 0}, {2, 0}, {2, -2}, {3, -2}, {3, 0}, {-4, 1}, {2, 1}};
  // The first corner {4, 2} wraps to {-4, -2}: column 4 becomes -4 and row 2 becomes -2.
  EXPECT_EQ(Ring(grid, {3, 1}, 1), expected);
  EXPECT_EQ(LonlatToIndex(grid, {-std::numbers::pi, std::numbers::pi / 2}), (RegionId{-4, 2}));
}

TEST_F(LocationTest, PagesRunFromTheNearestAndStopAtTheMaximum) {
  for (int i = 0; i < 5; ++i) index.UpdateUnit(Text("u", i), Lonlat{0.6 - 0.1 * i, 0.1});
  index.UpdateUnit("z", Lonlat{0.1, 0.1});
  auto search = index.CreateAroundSearch(centre, 5);
  // All six units share the centre's cell, and the quota takes the first five stored, so z is left
  // out although it lies exactly on the centre.
  EXPECT_THAT(Next(search, 2), ElementsAre("u4", "u3")) << "the cell's last unit is beyond the quota";
  EXPECT_THAT(Next(search, 2), ElementsAre("u2", "u1"));
  EXPECT_THAT(Next(search, 2), ElementsAre("u0"));
  EXPECT_THAT(Next(search, 2), IsEmpty());
}

TEST_F(LocationTest, TheLastRingEndsTheSearch) {
  index.UpdateUnit("west", Lonlat{-0.1, 0.1});
  index.UpdateUnit("east", Lonlat{1, 0.1});
  index.UpdateUnit("beyond", Lonlat{2, 0.1});
  auto all = index.CreateAroundSearch(centre, 10);
  EXPECT_THAT(Next(all, 10), ElementsAre("west", "east"));
  auto paged = index.CreateAroundSearch(centre, 10);
  EXPECT_THAT(Next(paged, 1), ElementsAre("west"));
  // West and east both lie in ring 1, so the page that reaches this ring ends the search even
  // though it returned only one of them.
  EXPECT_THAT(Next(paged, 1), IsEmpty());
}

TEST_F(LocationTest, SortedListsFollowEveryUpdate) {
  const int byFame = index.AddSorter([](int a, int b) { return a - b; });
  for (int i = 1; i <= 5; ++i) index.UpdateUnit(Text("u", i), Lonlat{0.1 * i, 0.1}, 7);
  index.UpdateUnit("u5", Lonlat{0.5, 0.1}, 9);
  index.UpdateUnit("u4", Lonlat{0.4, 0.1}, 8);
  index.UpdateUnit("u3", Lonlat{3, 1}, 10);
  index.UpdateUnit("u2", std::nullopt);
  // Removing a unit that is already gone changes nothing and logs no warning.
  index.UpdateUnit("u2", std::nullopt);

  auto famous = index.CreateAroundSearch(centre, 2, {}, byFame);
  // The quota goes to the highest fames, 9 and 8, so u1 with 7 loses its place despite standing on
  // the centre.
  EXPECT_THAT(Next(famous, 5), ElementsAre("u4", "u5"));
  auto modest = index.CreateAroundSearch(
      centre, 2, [](int fame) { return fame < 9; }, byFame);
  EXPECT_THAT(Next(modest, 5), ElementsAre("u1", "u4")) << "units turned down don't use up the quota";
  EXPECT_THAT(log.warnings, IsEmpty());
}

}  // namespace
}  // namespace perlan::Location

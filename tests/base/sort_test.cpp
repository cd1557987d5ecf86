#include "base/sort.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace perlan {
namespace {

using testing::ElementsAre;

// Keys that differ in each of the four bytes, and in the sign, each twice, so that the order of equal keys shows.
TEST(Sort, ByKeyOrdersAsAComparisonSortAndKeepsEqualKeysInTheirOrder) {
  const std::vector<int> keys{7,       256,    -1,    0,          65536,  INT_MIN, 16'777'216, INT_MAX, 255,
                              -65536,  290001, 7,     -1,         100015, 256,     INT_MIN,    0,       190002,
                              INT_MAX, 255,    65536, 16'777'216, -65536, 190002,  290001,     100015};
  std::vector<std::pair<int, int>> sorted;  // key, position in the input
  for (int position = 0; const int key : keys) sorted.emplace_back(key, position++);
  std::vector<std::pair<int, int>> expected = sorted;
  std::ranges::stable_sort(expected, {}, &std::pair<int, int>::first);

  StableSortByKey(sorted, &std::pair<int, int>::first);
  EXPECT_EQ(sorted, expected);
}

TEST(Sort, ByKeyTakesPlainNumbersAndShortLists) {
  std::vector<int> numbers{3, -2, 3, 1'000'000, -2'000'000, 0};
  StableSortByKey(numbers);
  EXPECT_THAT(numbers, ElementsAre(-2'000'000, -2, 0, 3, 3, 1'000'000));
  // Keys that share every byte but the lowest: one pass.
  std::vector<int> close{290'003, 290'001, 290'002};
  StableSortByKey(close);
  EXPECT_THAT(close, ElementsAre(290'001, 290'002, 290'003));
  for (std::vector<int> few : {std::vector<int>{}, std::vector<int>{5}}) {
    const std::vector<int> before = few;
    StableSortByKey(few);
    EXPECT_EQ(few, before);
  }
}

}  // namespace
}  // namespace perlan

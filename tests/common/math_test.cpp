/*
 * Checks the random draws, list search, bit operations and splitting, and the building of query
 * URLs. The random tests script the raw draws, so that each result and the number of draws used
 * can be worked out by hand.
 */
#include "common/math.h"

#include <gmock/gmock.h>

#include "common/misc.h"
#include "standin/rules/services.h"

namespace perlan::Math {
namespace {

using testing::ElementsAre;

// The seed is the position in a given run of raw draws.
class GivenDraws final : public host::Random {
 public:
  explicit GivenDraws(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}
  Seed MakeSeed() override { return 0; }
  // Advancing the caller's seed moves to the next draw; at() throws if a test draws more than it
  // was given.
  std::uint32_t Rand(Seed& seed) const override { return draws_.at(seed++); }

 private:
  std::vector<std::uint32_t> draws_;
};

constexpr std::uint32_t HIGHEST = 4294967295;

TEST(Math, DrawsAreRemaindersOfTheRawDraw) {
  const GivenDraws draws({HIGHEST, 7, 7, HIGHEST});
  RandomBase rand = MakeRand(draws, 0);
  EXPECT_EQ(rand.Random(), 1);
  EXPECT_EQ(rand.Random(5), 3);
  // Bounds may come in either order: 3 + 7 % 3 = 4.
  EXPECT_EQ(rand.Random(5, 3), 4);
  EXPECT_EQ(MakeRand(draws, rand.GetSeed()).Random(10), 6);
}

TEST(Math, ALotDrawsASlotOnlyForAnElementThatPassed) {
  const GivenDraws draws({HIGHEST, 0, 1});
  RandomBase rand = MakeRand(draws, 0);
  EXPECT_THAT(rand.Lot(3, std::vector{7, 8}), ElementsAre(7, 8));
  // The first two fill the slots. The highest draw rejects 3; 0 accepts 4, and 1 % 2 + 1 puts it
  // in slot 2.
  EXPECT_THAT(rand.Lot(2, std::vector{1, 2, 3, 4}), ElementsAre(1, 4));
  EXPECT_EQ(rand.GetSeed(), 3U);
}

TEST(Math, ASearchSaysWhereAMissingValueBelongs) {
  const std::vector list{9, 7, 5, 3};
  // Positions count from 1 in a descending list: 6 belongs before 5, at 3, and 1 belongs past the
  // end, at 5.
  const std::pair<int, SearchResult> cases[] = {{6, {3, false}}, {10, {1, false}}, {1, {5, false}}, {7, {2, true}}};
  for (const auto& [value, result] : cases) EXPECT_EQ(BinarySearch(list, 1, 4, value), result) << value;
  EXPECT_EQ(BinarySearch(list, 1, 0, 4), (SearchResult{1, false}));
}

TEST(Math, BitsAndPieces) {
  EXPECT_EQ(bit_and(-1, 255), 255U);
  // Operands wrap to 32 bits, so 2^32 becomes 0.
  EXPECT_EQ(bit_or(4294967296.0, 1), 1U);
  EXPECT_THAT(split("1/2//3/", "/"), ElementsAre("1", "2", "", "3", ""));
  EXPECT_THAT(split("a--b", "%-%-"), ElementsAre("a", "-b"));
  EXPECT_THAT(SplitIds("1/x//3"), ElementsAre(1, 3));
}

TEST(Misc, QueryValuesTravelAsEscapedJson) {
  const standin::LibraryCodecs codecs;
  EXPECT_EQ(Misc::MakeUrl(codecs, "http://x/", {{"api", "a&b"}, {"n", 2}}), "http://x/?api=%22a%26b%22&n=2");
  EXPECT_FALSE(Misc::MakeUrl(codecs, "http://x/", {}));
}

}  // namespace
}  // namespace perlan::Math

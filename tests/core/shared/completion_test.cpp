// What a finished job or date brings, as the server sends it.
#include "core/shared/completion.h"

#include "common/time.h"

#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::Json;
using test::RowError;

TEST(CompletionRewardTest, EveryMemberIsReadUnderItsName) {
  EXPECT_THAT(test::ColumnsLost<CompletionReward>(Json(R"({"nStar": 5, "tbFavor": {"id": 1, "num": 100},
      "nMoney1": 1, "nExp": 2, "nFame": 3, "nFavor": 4, "nBoyExp": 5, "nGirlExp": 6, "nNewsExp": 7, "nNewsFame": 8,
      "nNewsFansBoy": 9, "nNewsFansGirl": 10, "nRecruitReward": 0.25, "nAdviserReward": 0.125, "nInviteExp": 11,
      "nInviteFame": 12})")),
              testing::IsEmpty());
}

// Neither the grade nor any gain is below 0.
TEST(CompletionRewardTest, EachBoundHasBothSides) {
  const auto error = [](std::string_view changes) {
    return RowError<CompletionReward>(test::Patched(Json(R"({"nStar": 0})"), Json(changes)));
  };
  EXPECT_EQ(error("{}"), "");
  EXPECT_EQ(error(R"({"nStar": -1})"), "row: nStar: out of range");
  EXPECT_EQ(error(R"({"nInviteFame": 0})"), "");
  EXPECT_EQ(error(R"({"nInviteFame": -1})"), "row: nInviteFame: negative");
  EXPECT_EQ(error(R"({"nNewsFansGirl": -0.5})"), "row: nNewsFansGirl: negative");
}

// A stage without a timeout never runs out; one with a timeout has run out at its last second.
TEST(CompletionRewardTest, AStagesTimeLeftRunsOutAtItsTimeout) {
  const TimeStamp start = test::START_TIME;
  const auto left = [&](Number timeout, Number elapsed) {
    return TimeLeftOf(timeout, start, Time::AddTime(start, {.seconds = elapsed}));
  };
  using Left = std::optional<Number>;
  EXPECT_EQ(left(0, 0), Left(0));
  EXPECT_EQ(left(0, 100000), Left(0));
  EXPECT_EQ(left(10, 0), Left(10));
  EXPECT_EQ(left(10, 9), Left(1));
  EXPECT_EQ(left(10, 10), std::nullopt);
  EXPECT_EQ(left(10, 11), std::nullopt);
}

}  // namespace
}  // namespace perlan::core

// Each column of the academy settings is read under its own name.
#include "core/guild/settings.h"
#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::IsEmpty;

TEST(GuildColumnsTest, EveryColumnIsReadUnderItsName) {
  EXPECT_THAT(ColumnsLost<GuildGoods>(Json(R"({"cost_count": 2, "cost_money2": 3, "cost_item_id": 4,
      "cost_item_count": 5, "guild_level": 6, "daily": 7})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<InterviewAnswer>(Json(R"({"txt": "t", "emoji": 1, "exp": 2, "rewardmoney1": 3,
      "rewardmoney2": 4, "rewardenergy": 5, "rewardfame": 6})")),
              IsEmpty());
}

// An answer's item counts once when no count is given, and not at all with a count of 0.
TEST(GuildColumnsTest, AnAnswersItem) {
  EXPECT_EQ(Decode<InterviewAnswer>(Json(R"({"rewarditem": 11, "rewarditem_count": 3})")).rewarditem,
            (ItemStack{11, 3}));
  EXPECT_EQ(Decode<InterviewAnswer>(Json(R"({"rewarditem": 11})")).rewarditem, (ItemStack{11, 1}));
  EXPECT_FALSE(Decode<InterviewAnswer>(Json(R"({"rewarditem": 11, "rewarditem_count": 0})")).rewarditem);
  EXPECT_FALSE(Decode<InterviewAnswer>(Json(R"({"rewarditem_count": 2})")).rewarditem);
}

// A row that breaks a rule of its file is refused by the column and the rule; one on the right side of it passes.
TEST(GuildColumnsTest, BrokenRowsAreRefusedByName) {
  EXPECT_EQ(RowError<GuildGoods>(Json(R"({"cost_count": -1})")), "row: cost_count: negative");
  EXPECT_EQ(RowError<GuildGoods>(Json(R"({"cost_money2": -1})")), "row: cost_money2: negative");
  EXPECT_EQ(RowError<GuildGoods>(Json(R"({"cost_count": 0, "cost_money2": 0})")), "");
  EXPECT_EQ(RowError<InterviewStep>(Json(R"({"talkmsg": "m"})")), "row: answer: missing");
  EXPECT_EQ(RowError<InterviewStep>(Json(R"({"talkmsg": "m", "answer": {"txt": "a"}})")), "");
  EXPECT_EQ(RowError<InterviewTalk>(Json(R"({})")), "row: talkstep: missing");
  EXPECT_EQ(RowError<InterviewTalk>(Json(R"({"talkstep": [{"answer": [{"txt": "a"}, {"txt": "b"}]}]})")), "");
}

}  // namespace
}  // namespace perlan::core

// Each column of the academy settings is read under its own name.
#include "core/guild/settings.h"
#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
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

}  // namespace
}  // namespace perlan::core

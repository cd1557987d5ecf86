// Each column of the academy settings is read under its own name.
#include "core/guild/guild.h"
#include "core/guild/settings.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"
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

namespace perlan::core {
namespace {

using GuildFilesTest = RulesTest;

// The levels run from 1 without a gap, and an extra interview has a price.
TEST_F(GuildFilesTest, BrokenFilesStopTheStart) {
  const std::array<std::array<std::string_view, 3>, 3> cases{{
      {"level", "level,exp,member_max\n1,1000,20\n3,3000,25\n", "/common/guild/level.csv: no level 2"},
      {"level", "level,exp,member_max\n2,1000,20\n", "/common/guild/level.csv: no level 1"},
      {"buy_extra_interview", "cost_money2\n", "/common/guild/buy_extra_interview.csv: no rows"},
  }};
  for (const auto& [file, text, error] : cases) {
    const std::string path = Text("/common/guild/", file, ".csv");
    const std::optional<std::string> before = files.GetSetting(path);
    files.Override(path, std::string(text));
    EXPECT_EQ(StartError(), error);
    files.Override(path, before);
  }
}

// An empty experience or member count of a level is 0.
TEST_F(GuildFilesTest, AnEmptyLevelColumnIsZero) {
  files.Override("/common/guild/level.csv", "level,exp,member_max\n1,1000,\n2,,25\n");
  Login();
  EXPECT_EQ(core.Get<Guild>().GetGuildMaxExp(1), 1000);
  EXPECT_EQ(core.Get<Guild>().GetGuildMaxExp(2), 0);
  EXPECT_EQ(core.Get<Guild>().GetMemberMaxByExp(500), 0);
}

}  // namespace
}  // namespace perlan::core

// Each column of the job settings is read under its own name.
#include "core/job/protocol.h"
#include "core/job/settings.h"
#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::IsEmpty;

// ColumnsLost reads a row into the type and gives back the columns that did not make it, so a name
// misspelt in the type shows up in the list. A column added to a type needs its place in these
// rows, or it goes unchecked.
TEST(JobColumnsTest, EveryColumnIsReadUnderItsName) {
  EXPECT_THAT(ColumnsLost<JobEntry>(Json(R"({"id": 1, "name": "n", "req_lv": 2, "req_rank": 3, "surprise_rate": 4,
      "property": "p", "bonus_type": 5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<JobScriptLine>(Json(R"({"id": 1, "correct": "c", "false1": "a", "false2": "b"})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<JobCondition>(Json(R"({"count": 1, "wisdom": 2, "beauty": 3, "elegance": 4,
      "acting": 5})")),
              IsEmpty());
  // The column is spelt channce in the settings, and the type must read it under that spelling.
  EXPECT_THAT(ColumnsLost<JobSurprise>(Json(R"({"item_id": 1, "item_count": 2, "channce": 3})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<JobInviteSetting>(Json(R"({"rank": 1, "reward_money1": 2, "fame": 3, "favor": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<JobDialog>(Json(R"({"topic": "t", "prologue": "p", "first_right": "r",
      "first_wrong": "w", "total_right0": "0", "total_right1": "1", "total_right2": "2"})")),
              IsEmpty());
  // A job's stage with its grades, and one with fixed groups and a pay of its own.
  EXPECT_THAT(ColumnsLost<JobStage>(Json(R"({"timeout": 60,
      "pop": {"cost_energy": 1, "exp": 2, "baby_exp": 3, "reward_money1": 4, "star": 5},
      "script": {"bad_star": 1, "normal_star": 2, "nice_star": 3},
      "star_reward": [{"req_star": 1, "exp": 1, "news_exp": 2, "baby_exp": 3, "reward_money1": 4},
                      {"req_star": 2, "exp": 5, "news_exp": 6, "baby_exp": 7, "reward_money1": 8},
                      {"req_star": 3, "exp": 1, "news_exp": 1, "baby_exp": 1, "reward_money1": 1},
                      {"req_star": 4, "exp": 1, "news_exp": 1, "baby_exp": 1, "reward_money1": 1},
                      {"req_star": 5, "exp": 1, "news_exp": 1, "baby_exp": 1, "reward_money1": 1}]})")),
              IsEmpty());
  // A stage is paid either by grades or by one fixed reward, so it takes two rows to cover its
  // columns. This one leaves out the timeout, which a stage with a fixed reward may not have.
  EXPECT_THAT(
      ColumnsLost<JobStage>(Json(R"({"pop": {"cost_energy": 1, "exp": 2, "baby_exp": 3, "reward_money1": 4, "star": 5},
      "reward": {"exp": 1, "news_exp": 2, "baby_exp": 3, "reward_money1": 4}})")),
      IsEmpty());
}

// A row that breaks a rule of its file is refused by the column and the rule; one on the right side of it passes.
TEST(JobColumnsTest, BrokenRowsAreRefusedByName) {
  // RowError gives the text of the refusal, or an empty one if the row is accepted. A tap must
  // cost at least 1 energy, while its star may be left out but not be negative.
  EXPECT_EQ(RowError<JobTap>(Json(R"({"cost_energy": 0})")), "row: cost_energy: not above 0");
  EXPECT_EQ(RowError<JobTap>(Json(R"({"cost_energy": 1, "star": -1})")), "row: star: negative");
  EXPECT_EQ(RowError<JobTap>(Json(R"({"cost_energy": 1})")), "");
  EXPECT_EQ(RowError<JobGrade>(Json(R"({"req_star": 0})")), "row: req_star: not above 0");
  EXPECT_EQ(RowError<JobGrade>(Json(R"({"req_star": 1, "news_exp": -1})")), "row: news_exp: negative");
  EXPECT_EQ(RowError<JobSurprise>(Json(R"({"item_id": 1, "channce": -1})")), "row: channce: negative");
  EXPECT_EQ(RowError<JobInviteSetting>(Json(R"({"rank": 1, "favor": -1})")), "row: favor: negative");

  // The text ends after the fourth grade with the list still open. One case closes it there and is
  // refused, the other adds a fifth grade first and passes, so the two differ in that grade alone.
  const std::string grades = R"("star_reward": [{"req_star": 1}, {"req_star": 2}, {"req_star": 3}, {"req_star": 4})";
  EXPECT_EQ(RowError<JobStage>(Json(Text(R"({"pop": {"cost_energy": 1}, )", grades, "]}"))),
            "row: star_reward: too few grades");
  EXPECT_EQ(RowError<JobStage>(Json(Text(R"({"pop": {"cost_energy": 1}, )", grades, R"(, {"req_star": 5}]})"))), "");
  EXPECT_EQ(RowError<JobStage>(Json(R"({"timeout": 1, "pop": {"cost_energy": 1}, "reward": {}})")),
            "row: timeout: a job with fixed groups has no time limit");
  // A timeout of 0 counts as no time limit, so it may stand beside a fixed reward where 1 may not.
  EXPECT_EQ(RowError<JobStage>(Json(R"({"timeout": 0, "pop": {"cost_energy": 1}, "reward": {}})")), "");
  // The reward alone does not make a stage: the tap settings in pop are required.
  EXPECT_EQ(RowError<JobStage>(Json(R"({"reward": {}})")), "row: pop: missing");
}

// The server's answers are read under the names it sends.
TEST(JobColumnsTest, EveryMemberOfTheServersAnswersIsReadUnderItsName) {
  // A time is an object of its own, a week and the milliseconds within it, and both answers that
  // carry one share this value.
  const Value time = Json(R"({"week": 2922, "msec": 1000})");
  EXPECT_THAT(ColumnsLost<JobStart>(Record{{"seed", 7}, {"time", time}}), IsEmpty());
  EXPECT_THAT(ColumnsLost<JobInviteReward>(Json(R"({"nStarId": 1, "sFriend": "f", "nRank": 2, "nFame": 3,
      "nFavor": 4, "nExp": 5})")),
              IsEmpty());
  // The items are a nested list whose count is called num here, not count as in the saves, so a
  // shared reader for both would lose it.
  EXPECT_THAT(ColumnsLost<QuickJobResult>(Record{{"cost_energy", 1},
                                                 {"time", time},
                                                 {"exp", 2},
                                                 {"baby_exp_boy", 3},
                                                 {"baby_exp_girl", 4},
                                                 {"star", 5},
                                                 {"reward_money1", 6},
                                                 {"item", Json(R"([{"id": 7, "num": 8}])")}}),
              IsEmpty());
}

}  // namespace
}  // namespace perlan::core

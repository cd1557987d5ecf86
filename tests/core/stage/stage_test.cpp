/*
 * Runs lessons through the core: a stage is entered and paid for, then left with a score, quit, or
 * finished quickly, and the reward of a finished one comes only with the answer. One game can be
 * under way at a time, so a test has to end it before entering again. Price, hints and difficulty
 * depend on the games already counted, so the numbers in a test rest on the steps above them.
 */
#include "core/stage/stage.h"

#include "core/activity/activity.h"
#include "core/activity/duty.h"
#include "core/item/constants.h"
#include "core/money_history/money_history.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

// Stage 1 teaches wisdom, allows 3 hints a day, and at difficulty 1 ranks scores of 100, 200 and 300.
class StageTest : public RulesTest {
 protected:
  // Plays one whole game. The steps run from left to right and stop at the first refusal, so a
  // report that is refused leaves the game open and blocks the next entry.
  bool Play(const StageReport& report) {
    return Act(action::ENTER_STAGE, 1) && Act(action::LEAVE_STAGE, report) && Receive(message::LEAVE_STAGE);
  }
  // Dereferences the record without a check, so call it only once stage 1 has been entered.
  const StageHistory& history() const { return *core.Get<Me>().GetStageHistory(1); }
  int wisdom() const { return core.Get<Me>().GetStageAttrib().nWisdom; }
};

TEST_F(StageTest, TheScoreDecidesTheRewardThatComesWithTheAnswer) {
  Login();
  const Number energy = base().nEnergy;
  ASSERT_TRUE(Act(action::ENTER_STAGE, 1));
  EXPECT_FALSE(Act(action::ENTER_STAGE, 2));
  EXPECT_FALSE(Receive(message::LEAVE_STAGE));
  // A refused score leaves the game open, so the valid report after it is still taken. From then
  // on the result is fixed, and 300 comes too late.
  EXPECT_FALSE(Act(action::LEAVE_STAGE, {.score = -1}));
  EXPECT_TRUE(Act(action::LEAVE_STAGE, {.score = 200}));
  EXPECT_FALSE(Act(action::LEAVE_STAGE, {.score = 300}));
  EXPECT_EQ(wisdom(), 0);
  // The answer pays for the score reported before it: 200 is rank 2 and teaches 2 wisdom, and the
  // drop adds two of item 1.
  EXPECT_TRUE(Receive(message::LEAVE_STAGE, StageDrop{1, 2, now}));
  EXPECT_EQ(wisdom(), 2);
  EXPECT_EQ(base().nEnergy, energy + 1);
  EXPECT_EQ(core.Get<Me>().GetItemCount(1), 2);
  EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_FINISH_LESSON, 1), 1);

  EXPECT_TRUE(Play({.score = 99}));
  EXPECT_EQ(wisdom(), 2);
  // A quick pass earns the full 3 wisdom whatever its score, so wisdom goes from 2 to 5 although 5
  // points reach no rank.
  EXPECT_TRUE(Play({.quick = true, .score = 5}));
  EXPECT_EQ(wisdom(), 5);
  EXPECT_EQ(LoggedFields("leave_stage"),
            Json(R"({"difficulty": 1, "money2": 5, "money3": 0, "score": 5, "stage": 1})"));
  // The three entries were paid in cash, which this record leaves out.
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 5) << "the pass's diamonds";
  EXPECT_EQ(history().nDifficulty, 2);
  EXPECT_EQ(history().nTopScore, 200);
  EXPECT_EQ(LoggedFields("enter_stage", 0),
            Json(R"({"difficulty": 1, "money1": 100, "money2": 0, "money3": 0, "stage": 1})"));
}

// While a collecting event runs, a ranked lesson drops its lucky stars by the rank: one for rank 1, two for rank 2,
// three for rank 3, none unranked. The third finish opens the second difficulty, where rank 3 takes 450.
TEST_F(StageTest, ARankedLessonDropsTheCollectingEventsItems) {
  constexpr int LUCKY_STAR = 1001;
  Login();
  OnBoth([](Core& side) {
    ASSERT_TRUE(
        side.Get<Activity>().UpdateEvent("collect_exchange", SampleJson("server/events.json")["collect_exchange"]));
  });
  for (const auto& [score, gained] :
       {std::pair(99.0, 0), std::pair(100.0, 1), std::pair(200.0, 2), std::pair(450.0, 3)}) {
    // Stars from earlier rounds stay, so each round is measured against the count before it.
    const int held = core.Get<Me>().GetItemCount(LUCKY_STAR);
    EXPECT_TRUE(Play({.score = score})) << score;
    EXPECT_EQ(core.Get<Me>().GetItemCount(LUCKY_STAR) - held, gained) << score;
  }
  EXPECT_EQ(history().nDifficulty, 2);
}

TEST_F(StageTest, PricesRiseAndHintsRunOutUntilTheNextDay) {
  Login();
  EXPECT_EQ(core.Get<Stage>().GetStageCost(999, now), std::nullopt) << "no such stage";
  // A game counts for the day even when it is quit: three cost 100 cash each, then the price goes
  // to 2, 4 and 8 diamonds and stays at 8.
  for (const StageCost price : {StageCost{100, 0}, {100, 0}, {100, 0}, {0, 2}, {0, 4}, {0, 8}, {0, 8}}) {
    EXPECT_EQ(core.Get<Stage>().GetStageCost(1, now), price);
    EXPECT_TRUE(Act(action::ENTER_STAGE, 1) && Act(action::QUIT_STAGE, 0));
  }
  EXPECT_TRUE(Play({.tip = 2}));
  Act(action::ENTER_STAGE, 1);
  // Two of the day's three hints are used, so 1 is the most a quit may report. The largest int is
  // refused as well, though adding it to the 2 used would overflow.
  for (const int tips : {-1, 2, 2147483647}) EXPECT_FALSE(Act(action::QUIT_STAGE, tips));
  EXPECT_TRUE(Act(action::QUIT_STAGE, 1));
  Wait({.days = 1});
  EXPECT_EQ(core.Get<Stage>().GetStageCost(1, now), (StageCost{100, 0}));
  EXPECT_TRUE(Play({.tip = 3}));
}

TEST_F(StageTest, AQuickFinishTakesACardOrDiamonds) {
  Login();
  OnBoth([](Core& side) { side.Get<Me>().AddItem(3001, 1); });
  // Item 3001 is the exclusive card, so the common kind is refused for want of a card, and 99
  // names no kind of finish.
  EXPECT_FALSE(Act(action::QUICK_STAGE, {1, QUICK_FINISH_BY_COMMON_CARD}));
  EXPECT_FALSE(Act(action::QUICK_STAGE, {1, 99}));
  for (const int type : {QUICK_FINISH_BY_EXCLUSIVE_CARD, QUICK_FINISH_BY_MONEY2}) {
    EXPECT_TRUE(Act(action::QUICK_STAGE, {1, type}));
    EXPECT_FALSE(Act(action::LEAVE_STAGE, {.score = 300}));
    EXPECT_TRUE(Receive(message::QUICK_STAGE, {.random_drop = ItemStack{1, 1}, .time = now}));
  }
  EXPECT_EQ(core.Get<Me>().GetItemCount(3001), 0);
  EXPECT_EQ(base().nMoney2, 5000 - STAGE_FINISH_COST_MONEY2);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), STAGE_FINISH_COST_MONEY2);
  // Each quick finish teaches the 3 wisdom of the top rank.
  EXPECT_EQ(wisdom(), 6);
  EXPECT_EQ(history().nDailyNum, 2);
  EXPECT_EQ(
      LoggedFields("quick_stage"),
      Json(
          R"({"difficulty": 1, "item_count": 1, "item_id": 1, "money1": 100, "money2": 5, "money3": 0, "quick_type": 3, "stage": 1})"));

  // Leaves 4 diamonds where the finish costs 5. This is the day's third game, so its entry is
  // still paid in cash and only the finish asks for diamonds.
  OnBoth([](Core& side) {
    side.Get<Me>().CostMoney(0, side.Get<Me>().GetBaseAttrib().Diamonds() - (STAGE_FINISH_COST_MONEY2 - 1));
  });
  EXPECT_FALSE(Act(action::QUICK_STAGE, {1, QUICK_FINISH_BY_MONEY2})) << "one diamond short";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::QUICK_STAGE, {1, QUICK_FINISH_BY_MONEY2}));
}

TEST_F(StageTest, AGameLeftRunningIsRefundedAtTheNextLogin) {
  Login();
  Act(action::ENTER_STAGE, 1);
  // The price is saved with the running game, so the next login knows what to give back.
  EXPECT_EQ(Save()["stage"]["cur_stage"]["cost_money1"], 100);
  Relogin();
  EXPECT_EQ(base().nMoney1, 100000);
  EXPECT_EQ(LoggedFields("money1_change"), Json(R"({"cost_money1": 0, "get_money1": 100, "type": "小游戏失败返还"})"));
  EXPECT_EQ(history().nDailyNum, 0);
  EXPECT_TRUE(Play({}));

  // With the game played above these make three for the day, which moves the price on to 2
  // diamonds.
  for (int game = 0; game < 2; ++game) ASSERT_TRUE(Act(action::ENTER_STAGE, 1) && Act(action::QUIT_STAGE, 0));
  ASSERT_EQ(core.Get<Stage>().GetStageCost(1, now), (StageCost{0, 2}));
  ASSERT_TRUE(Act(action::ENTER_STAGE, 1));
  const size_t cashChanges = Logged("money1_change").size();
  Relogin();
  EXPECT_EQ(base().nMoney2, 5000) << "diamonds come back as cash does";
  EXPECT_EQ(Logged("money1_change").size(), cashChanges) << "but only cash is a change of cash";
}

// A rank needs a score above 0 to reach it.
TEST(StageColumnsTest, ARanksScoreIsAboveZero) {
  const auto error = [](std::string_view score) {
    // The score's text goes into the row as it stands, so the column can be left out altogether; a
    // missing score fails just as 0 does.
    return test::RowError<StageRankSetting>(test::Json(Text(R"({"difficulty": 1, "rank": 1)", score, "}")));
  };
  EXPECT_EQ(error(R"(, "score": 1)"), "");
  EXPECT_EQ(error(R"(, "score": 0)"), "row: score: not above 0");
  EXPECT_EQ(error(""), "row: score: not above 0");
}

TEST_F(StageTest, AStageWithoutSettingsHasNoRank) {
  Start();
  EXPECT_EQ(core.Get<Stage>().CalcStageRank(999, 1, false, 100), std::nullopt);
  EXPECT_EQ(core.Get<Stage>().CalcStageRank(999, 1, true, 100), std::nullopt);
}

}  // namespace
}  // namespace perlan::core

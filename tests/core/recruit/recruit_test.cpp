/*
 * Plays recruiting out as requests and answers: Act tells whether an action is accepted, Receive
 * delivers the reply and tells whether it was taken. An accepted request blocks the next of its
 * kind until its reply arrives, so the order of the two calls is part of what is checked. A
 * removal's price is taken at the request and returned if the reply reports failure. Relogin shows
 * what survives in the save.
 */
#include "core/recruit/recruit.h"

#include "core/money_history/money_history.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using RecruitTest = RulesTest;

TEST_F(RecruitTest, TheLargestAllowanceReachedHolds) {
  files.Override("/common/recruit/recruit_level.csv", "level,recruit_count\n10,5\n20,3\n");
  Start();
  // Level 9 reaches no row and gets 0. Level 25 passes both rows, yet the 5 of level 10 holds over
  // the smaller 3 of level 20.
  EXPECT_EQ(core.Get<Recruit>().GetRecruitLevelSetting(9), 0);
  EXPECT_EQ(core.Get<Recruit>().GetRecruitLevelSetting(25), 5);
}

TEST_F(RecruitTest, OnlyAJuniorMayApplyAndOneAtATime) {
  Login();
  EXPECT_TRUE(Act(action::RECRUITED, {"7"}));
  EXPECT_FALSE(Act(action::RECRUITED, {"8"}));
  Receive(message::RECRUITED);
  EXPECT_TRUE(Act(action::RECRUITED, {"8"}));
  Receive(message::RECRUITED);
  // The last request has been answered, so the refusal below comes from the gained experience, not
  // from a request still waiting.
  OnBoth([&](Core& side) { side.Get<Me>().AddExp(side.Get<Me>().GetBaseAttrib().nMaxExp, now); });
  EXPECT_FALSE(Act(action::RECRUITED, {"8"}));
}

TEST_F(RecruitTest, ARewardComesOnceAndOnlyWhenAskedForAndGranted) {
  Login();
  EXPECT_FALSE(Receive(message::RECRUIT_REWARD, {true, 2, now}));
  EXPECT_FALSE(Act(action::RECRUIT_REWARD, {9}));
  // The denied round goes first and shows that reward 2 can be asked for again after it. Only the
  // granted round pays: 5000 + 30 = 5030.
  for (const bool granted : {false, true}) {
    EXPECT_TRUE(Act(action::RECRUIT_REWARD, {2}));
    EXPECT_FALSE(Act(action::RECRUIT_REWARD, {1}));
    EXPECT_TRUE(Pick(Receive(message::RECRUIT_REWARD, {granted, 2, now}), "recruit_reward"));
  }
  EXPECT_EQ(base().nMoney2, 5030);
  EXPECT_EQ(core.Get<Me>().GetItemCount(701), 2);
  Relogin();
  EXPECT_FALSE(Act(action::RECRUIT_REWARD, {2}));
  EXPECT_EQ(LoggedFields("recruit_reward", 0),
            Json(R"({"energy": 0, "id": 2, "item_count": 2, "item_id": 701, "money1": 0, "money2": 30})"));
}

TEST_F(RecruitTest, AnEarlyRemovalCostsDiamondsThatAFailureReturns) {
  const auto remove = [&](bool success) {
    return Act(action::REMOVE_RECRUIT, {"7"}) && Receive(message::REMOVE_RECRUIT, {success});
  };
  Login(RichSave(R"({"base": {"money2": 3}})"));
  EXPECT_FALSE(Receive(message::REMOVE_RECRUIT, {true}));
  EXPECT_TRUE(remove(true));
  Wait({.seconds = RECRUIT_REMOVE_MIN_INTERVAL - 1});
  EXPECT_TRUE(remove(false));
  EXPECT_EQ(base().nMoney2, 3);
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 0) << "neither the free nor the failed removal";
  // The price of 50 uses up money2 first: its 3 go, and money3 gives the other 47.
  EXPECT_TRUE(remove(true));
  EXPECT_EQ(LoggedFields("recruit_remove"), Json(R"({"dst_account": "7", "money2": 3, "money3": 47})"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 50);
  Wait({.seconds = RECRUIT_REMOVE_MIN_INTERVAL});
  EXPECT_TRUE(remove(true));
  EXPECT_FALSE(Logged("recruit_remove").back().Has("money3"));

  // The free removal just above restarted the interval, so the next one has to be paid for again.
  OnBoth([](Core& side) {
    side.Get<Me>().CostMoney(0, side.Get<Me>().GetBaseAttrib().Diamonds() - (RECRUIT_REMOVE_COST_MONEY2 - 1));
  });
  EXPECT_FALSE(Act(action::REMOVE_RECRUIT, {"7"})) << "one diamond short of an early removal";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney3(1); });
  EXPECT_TRUE(remove(true));
}

// The interval runs from the last removal that went through: a refused one neither moves nor restarts it.
TEST_F(RecruitTest, ARefusedRemovalLeavesTheIntervalWhereItWas) {
  const auto remove = [&](bool success) {
    return Act(action::REMOVE_RECRUIT, {"7"}) && Receive(message::REMOVE_RECRUIT, {success});
  };
  Login(RichSave());
  ASSERT_TRUE(remove(true));
  const TimeStamp removed = now;
  Wait({.seconds = RECRUIT_REMOVE_MIN_INTERVAL - 1});
  ASSERT_TRUE(remove(false));
  Wait({.seconds = 1});
  const Number diamonds = base().Diamonds();
  // This request stays unanswered, so the time saved below is still that of the first removal.
  ASSERT_TRUE(Act(action::REMOVE_RECRUIT, {"7"}));
  EXPECT_EQ(base().Diamonds(), diamonds) << "free one interval after the first";
  EXPECT_EQ(Save()["recruit"]["last_remove_recruit_time"], Encode(removed));
}

}  // namespace
}  // namespace perlan::core

/*
 * Checks the rewards for sharing and the backgrounds that can be unlocked for it. Claims are
 * counted by kind and by day, while backgrounds are named by their row, from 1, and remembered by
 * their scene. Each test logs in with a chosen save, acts, and then compares money, log and save.
 */
#include "core/share/share.h"

#include "core/money_history/money_history.h"

#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using ShareTest = RulesTest;

TEST_F(ShareTest, EachKindHasItsOwnRewardsEachDay) {
  Login();
  const Number energy = base().nEnergy;
  // Three claims use up the day for this kind alone: the fourth fails, yet the other kind can
  // still be claimed below.
  for (int claim = 0; claim < 3; ++claim) EXPECT_TRUE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_SHARE));
  EXPECT_FALSE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_SHARE));
  EXPECT_FALSE(ActRaw("share_daily_reward", 3));
  EXPECT_TRUE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_JOB));
  EXPECT_EQ(base().nEnergy, energy + 8);
  EXPECT_EQ(base().nMoney1, 100200);
  // The wait reaches the next day, where the count starts again at 1. The first claim of a day
  // brings 5 diamonds, so two days make 5010.
  Relogin({.hours = 22});
  EXPECT_TRUE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_SHARE));
  EXPECT_EQ(base().nMoney2, 5010);
  EXPECT_EQ(LoggedFields("daily_share_reward"), Json(R"({"count": 1, "energy": 0, "money1": 0, "money2": 5})"));
}

TEST_F(ShareTest, ABackgroundOneDiamondShortStaysLocked) {
  Login(RichSave(R"({"base": {"money2": 40, "money3": 59}})"));
  // Full fame lifts the rank, so only the price of 100 is left to fail: 40 + 59 is 99, and one
  // more diamond is enough.
  OnBoth([](Core& side) { side.Get<Me>().AddFame(side.Get<Me>().GetBaseAttrib().nMaxFame); });
  EXPECT_FALSE(Act(action::UNLOCK_SHARE_BG, 4));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney3(1); });
  EXPECT_TRUE(Act(action::UNLOCK_SHARE_BG, 4));
}

TEST_F(ShareTest, ABackgroundIsUnlockedOnce) {
  Login(RichSave(R"({"base": {"money2": 40}})"));
  for (const int index : {0, 4, 5}) EXPECT_FALSE(Act(action::UNLOCK_SHARE_BG, index));
  OnBoth([](Core& side) { side.Get<Me>().AddFame(side.Get<Me>().GetBaseAttrib().nMaxFame); });
  // Background 1 costs no diamonds and leaves no log entry, so the one entry below is for
  // background 4: it takes the 40 of money2 first and the other 60 from money3.
  for (const int index : {1, 4}) {
    EXPECT_TRUE(Act(action::UNLOCK_SHARE_BG, index));
    EXPECT_FALSE(Act(action::UNLOCK_SHARE_BG, index));
  }
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 100) << "the day's spending counts both kinds";
  ASSERT_EQ(Logged("buy_share_bg").size(), 1u);
  EXPECT_EQ(LoggedFields("buy_share_bg", 0),
            Json(R"({"money1": 0, "money2": 40, "money3": 60, "scene": "hollywood"})"));
}

// A free background asks for its level and rank all the same; a player at level 30 and rank 1.
TEST_F(ShareTest, AFreeBackgroundStillAsksForItsLevelAndRank) {
  files.Override("/common/share/background.csv",
                 "scene,req_lv,req_rank,cost_money1,cost_money2,pic\n"
                 "park,31,,,,a\npark,30,,,,b\npark,,,,,c\nstage,,2,,,d\nstage,,1,,,e\n");
  Login();
  // Row 3 asks for nothing but is refused, because row 2 has already unlocked its scene, park. Row
  // 4 fails on its rank, and row 5 then unlocks stage.
  const std::pair<int, bool> unlocks[] = {{1, false}, {2, true}, {3, false}, {4, false}, {5, true}};
  for (const auto& [index, unlocked] : unlocks) EXPECT_EQ(Act(action::UNLOCK_SHARE_BG, index), unlocked) << index;
  EXPECT_TRUE(Logged("buy_share_bg").empty());
  EXPECT_EQ(Logout()["share"]["background"], Json(R"(["park", "stage"])"));
}

// A save without sharing loads no claims and no background, and saves both kinds' counts without backgrounds.
TEST_F(ShareTest, ASaveWithoutSharingSavesBothKinds) {
  Login();
  EXPECT_EQ(Save()["share"], Json(R"({"daily_reward": [{"id": 1, "num": 0}, {"id": 2, "num": 0}]})"));
}

}  // namespace
}  // namespace perlan::core

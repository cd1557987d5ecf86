#include "core/share/share.h"

#include "core/money_history/money_history.h"

#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using ShareTest = RulesTest;

TEST_F(ShareTest, EachKindHasItsOwnRewardsEachDay) {
  Login();
  const Number energy = base().nEnergy;
  for (int claim = 0; claim < 3; ++claim) EXPECT_TRUE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_SHARE));
  EXPECT_FALSE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_SHARE));
  EXPECT_FALSE(ActRaw("share_daily_reward", 3));
  EXPECT_TRUE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_JOB));
  EXPECT_EQ(base().nEnergy, energy + 8);
  EXPECT_EQ(base().nMoney1, 100200);
  Relogin({.hours = 22});
  EXPECT_TRUE(Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_SHARE));
  EXPECT_EQ(base().nMoney2, 5010);
  EXPECT_EQ(LoggedFields("daily_share_reward"), Json(R"({"count": 1, "energy": 0, "money1": 0, "money2": 5})"));
}

TEST_F(ShareTest, ABackgroundOneDiamondShortStaysLocked) {
  Login(RichSave(R"({"base": {"money2": 40, "money3": 59}})"));
  OnBoth([](Core& side) { side.Get<Me>().AddFame(side.Get<Me>().GetBaseAttrib().nMaxFame); });
  EXPECT_FALSE(Act(action::UNLOCK_SHARE_BG, 4));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney3(1); });
  EXPECT_TRUE(Act(action::UNLOCK_SHARE_BG, 4));
}

TEST_F(ShareTest, ABackgroundIsUnlockedOnce) {
  Login(RichSave(R"({"base": {"money2": 40}})"));
  for (const int index : {0, 4, 5}) EXPECT_FALSE(Act(action::UNLOCK_SHARE_BG, index));
  OnBoth([](Core& side) { side.Get<Me>().AddFame(side.Get<Me>().GetBaseAttrib().nMaxFame); });
  for (const int index : {1, 4}) {
    EXPECT_TRUE(Act(action::UNLOCK_SHARE_BG, index));
    EXPECT_FALSE(Act(action::UNLOCK_SHARE_BG, index));
  }
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 100) << "the day's spending counts both kinds";
  ASSERT_EQ(Logged("buy_share_bg").size(), 1u);
  EXPECT_EQ(LoggedFields("buy_share_bg", 0),
            Json(R"({"money1": 0, "money2": 40, "money3": 60, "scene": "hollywood"})"));
}

}  // namespace
}  // namespace perlan::core

#include "core/daily_reward/daily_reward.h"

#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using SigninTest = RulesTest;

// From its row's VIP level on, a day's reward is doubled: its cash, diamonds and energy, and its items' count where it
// names an item. A row without that level, or below it, gives what it says.
TEST_F(SigninTest, ADaysRewardIsDoubledFromItsVipLevel) {
  // A March day that doubles everything; January's rows double diamonds on the 5th and two sweets on the 6th.
  files.AppendTo("/common/activity/daily_signin.csv", "2026-03-01,100,7,20,,,,3,\n");
  const TimeStamp march = Time::AddTime(START_TIME, {.days = 59});
  struct Case {
    int recharge;
    TimeStamp time;
    int day;
    std::tuple<Number, Number, Number, std::optional<int>, int> reward;  // cash, diamonds, energy, item, its count
  };
  const Case cases[] = {
      {300, START_TIME, 5, {0, 5, 0, std::nullopt, 1}}, {1000, START_TIME, 5, {0, 10, 0, std::nullopt, 1}},
      {300, START_TIME, 6, {0, 0, 0, 301, 2}},          {1000, START_TIME, 6, {0, 0, 0, 301, 4}},
      {1000, START_TIME, 7, {0, 0, 0, 602, 1}},         {1000, START_TIME, 1, {210, 0, 0, std::nullopt, 1}},
      {300, march, 1, {100, 7, 20, std::nullopt, 1}},   {1000, march, 1, {200, 14, 40, std::nullopt, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.recharge << " on day " << c.day);
    Login(RichSave(Text(R"({"base": {"recharge": )", c.recharge, "}}")));
    const std::optional<DailySigninSetting> reward = core.Get<DailyReward>().CalcSigninReward(c.time, c.day);
    ASSERT_TRUE(reward);
    EXPECT_EQ(std::tuple(reward->money1, reward->money2, reward->energy, reward->item_id, reward->item_count),
              c.reward);
    Logout();
  }
  Login();
  EXPECT_FALSE(core.Get<DailyReward>().CalcSigninReward(march, 2)) << "a day without its row";
}

// A reward list gives each of its amounts from the least, one cash, one diamond, one energy (past the limit too), and
// each of its goods.
TEST_F(SigninTest, ARewardListGivesEvenTheLeastOfEachAmount) {
  Login(RichSave(R"({"base": {"energy": 200}})"));
  const std::tuple<Number, Number, Number> before{base().nMoney1, base().nMoney2, base().nEnergy};
  const RewardEntry rewards[] = {{.money2 = 1, .money1 = 1, .energy = 1},
                                 {.costume = 190005, .item_id = 301, .item_count = 2}};
  OnBoth([&](Core& side) { side.Get<DailyReward>().GrantRewards(rewards, now); });
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2, base().nEnergy),
            std::tuple(std::get<0>(before) + 1, std::get<1>(before) + 1, std::get<2>(before) + 1));
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(190005));
  EXPECT_EQ(core.Get<Me>().GetItemCount(301), 2);
}

}  // namespace
}  // namespace perlan::core

// A special recharge prize is claimed once its own count reaches the event's recharge, and only a claim that grants
// the prize is timed: the chained event opens from that time.
#include "activity_test.h"
#include "core/recharge_bonus/recharge_bonus.h"

namespace perlan::core {
namespace {

using namespace event_type;

class SpecialRechargeClaimTest : public ActivityTest {
 protected:
  static constexpr int CORAL_DRESS = 191008;  // the prize of event 1, for 60 diamonds
  static constexpr int TEN_DIAMONDS = 903;

  std::optional<TimeStamp> claimed() const {
    return FindOr(core.Get<Me>().GetActivityInfo().tbRechargeSpecial, 1).time;
  }
};

TEST_F(SpecialRechargeClaimTest, APrizeIsClaimedFromItsRechargeOnly) {
  Enter();
  Recharge(TEN_DIAMONDS, 5);
  ASSERT_EQ(core.Get<RechargeBonus>().GetSpecailRechargeCount(1), 50);
  EXPECT_EQ(Status(RECHARGE_REWARD_SPECIAL), (EventStatus{true, true, 0}));
  EXPECT_FALSE(Do(RECHARGE_REWARD_SPECIAL)) << "ten diamonds short";
  EXPECT_FALSE(Owns(CORAL_DRESS));
  EXPECT_EQ(claimed(), std::nullopt);

  Recharge(TEN_DIAMONDS, 1);
  EXPECT_EQ(Status(RECHARGE_REWARD_SPECIAL), (EventStatus{true, true, 1}));
  Change(RECHARGE_REWARD_SPECIAL, R"({"costume_id": 99999})");
  EXPECT_FALSE(Do(RECHARGE_REWARD_SPECIAL)) << "a prize the catalogue hasn't";
  EXPECT_EQ(claimed(), std::nullopt);

  Change(RECHARGE_REWARD_SPECIAL, "{}");
  EXPECT_TRUE(Do(RECHARGE_REWARD_SPECIAL));
  EXPECT_TRUE(Owns(CORAL_DRESS));
  EXPECT_EQ(claimed(), now);
  EXPECT_FALSE(Status(RECHARGE_REWARD_SPECIAL).shown);
  EXPECT_FALSE(Do(RECHARGE_REWARD_SPECIAL)) << "claimed once";
}

// With three days asked since the role was made (at two in the morning) it is hidden on days 0, 1 and 2 to their
// last second, and counts all the same.
TEST_F(SpecialRechargeClaimTest, AnEventWaitsForTheRolesDaysButCountsMeanwhile) {
  Enter();
  Change(RECHARGE_REWARD_SPECIAL, R"({"need_register_day": 3})");
  EXPECT_FALSE(Status(RECHARGE_REWARD_SPECIAL).shown);
  Recharge(TEN_DIAMONDS, 6);
  EXPECT_EQ(core.Get<RechargeBonus>().GetSpecailRechargeCount(1), 60);
  Wait({.days = 2, .hours = 21, .minutes = 59, .seconds = 59});
  EXPECT_FALSE(Status(RECHARGE_REWARD_SPECIAL).shown);
  Wait({.seconds = 1});
  EXPECT_EQ(Status(RECHARGE_REWARD_SPECIAL), (EventStatus{true, true, 1}));
}

}  // namespace
}  // namespace perlan::core

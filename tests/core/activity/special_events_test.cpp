// The hub's fixed features at their edges: the back reward from its level and only with whole items, and the daily
// diamonds only of the goods that are month cards. A back reward is offered to a player who has an activity record.
#include "activity_test.h"
#include "core/daily_reward/protocol.h"

namespace perlan::core {
namespace {

using namespace event_type;

class SpecialEventTest : public ActivityTest {
 protected:
  static Value Offer(int count) {
    return Encode(BackReward{40, {{DRINK, count}}, {}, Time::AddTime(START_TIME, {.days = 3})});
  }
  EventStatus BackStatus() const { return Status(SPECIAL_EVENT, SPECIAL_EVENT_BACK_REWARD); }
};

TEST_F(SpecialEventTest, TheBackRewardShowsFromItsLevel) {
  Enter(R"({"activity": {}, "base": {"level": 9}})", Offer(2));
  EXPECT_FALSE(BackStatus().shown);
  EXPECT_FALSE(Do(SPECIAL_EVENT, "null", SPECIAL_EVENT_BACK_REWARD));
  Logout();
  Enter(R"({"activity": {}, "base": {"level": 10}})", Offer(2));
  EXPECT_EQ(BackStatus(), (EventStatus{true, true, 1}));
  EXPECT_TRUE(Do(SPECIAL_EVENT, "null", SPECIAL_EVENT_BACK_REWARD));
  EXPECT_EQ(Held(DRINK), 2);
}

TEST_F(SpecialEventTest, ABackRewardOfNoPiecesIsRefused) {
  Enter(R"({"activity": {}})", Offer(0));
  EXPECT_FALSE(Do(SPECIAL_EVENT, "null", SPECIAL_EVENT_BACK_REWARD));
  ASSERT_TRUE(core.Get<Me>().GetActivityInfo().tbBackReward);
  EXPECT_FALSE(core.Get<Me>().GetActivityInfo().tbBackReward->tbTime);
}

// Goods 3 pays no daily diamonds and lasts no days: a saved daily return of it (its row changed since) is neither
// hinted nor paid, while month card 1 beside it is.
TEST_F(SpecialEventTest, OnlyAMonthCardPaysItsDailyDiamonds) {
  const auto card = [&](int id) { return Record{{"id", id}, {"lifetime", 30}, {"start_time", Encode(now)}}; };
  Login(Patched(RichSave(),
                Record{{"activity", Record{{"recharge", Record{{"daily_return", List{card(1), card(3)}}}}}}}));
  const Value events = SampleJson("server/events.json");
  for (const auto& [name, records] : *events.AsRecord()) Announce(name, records);
  EXPECT_EQ(Status(SPECIAL_EVENT, SPECIAL_EVENT_MONTH_CARD).hint, 1);
  const Number diamonds = base().nMoney2;
  EXPECT_FALSE(Do(SPECIAL_EVENT, "3", SPECIAL_EVENT_MONTH_CARD));
  EXPECT_EQ(base().nMoney2, diamonds);
  EXPECT_TRUE(Do(SPECIAL_EVENT, "1", SPECIAL_EVENT_MONTH_CARD));
  EXPECT_EQ(base().nMoney2, diamonds + 30);
}

// The sign-in page waits, for a woman, until the guide has come to the daily reward; a man sees it at once. It hints
// a sign-in until today's is made.
TEST_F(SpecialEventTest, TheSigninPageWaitsForAWomansGuide) {
  const std::pair<const char*, bool> players[] = {
      {R"({"sex": 1, "guide": {"status": 54}})", false},
      {R"({"sex": 1, "guide": {"status": 55}})", true},
      {R"({"sex": 2, "guide": {"status": 54}})", true},
  };
  for (const auto& [save, shown] : players) {
    Enter(save);
    EXPECT_EQ(Status(DAILY_SIGNIN).shown, shown) << save;
    Logout();
  }
  Enter(R"({"guide": {"status": 55}})");
  EXPECT_EQ(Status(DAILY_SIGNIN).hint, 1);
  ASSERT_TRUE(Act(action::REWARD_SIGNIN));
  EXPECT_EQ(Status(DAILY_SIGNIN).hint, 0);
}

}  // namespace
}  // namespace perlan::core

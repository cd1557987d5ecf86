/*
 * Checks the dress contest: its weekly calendar, paid changes, daily votes and token shop. The
 * contest tests drive an action first and then hand in the server's answer, because a change or a
 * vote stays pending until that answer arrives and blocks another one meanwhile. A change also
 * needs the contest's state, so DRESS_INFO has to be asked for and answered before it. Money
 * leaves at once and returns on failure, while log entries and vote rewards wait for a successful
 * answer.
 */
#include "core/dress/dress.h"

#include "core/money_history/money_history.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

constexpr int TOKEN = DRESS_SHOP_COST_ITEM_ID;

class DressTest : public GoodsTest {};

TEST(DressWeekTest, TheContestRestsOnSundayAndItsPricesStartAgainOnMonday) {
  const TimeStamp monday = Time::GetDayStartTime(START_TIME);
  // The last millisecond of Sunday, so the two checks below stand on either side of the exact
  // boundary; a day before it is still Saturday and open.
  const TimeStamp sunday = Time::AddTime(monday, {.msec = -1});
  EXPECT_TRUE(Dress::InDressRange(monday));
  EXPECT_FALSE(Dress::InDressRange(sunday));
  EXPECT_TRUE(Dress::InDressRange(Time::AddTime(sunday, {.days = -1})));

  // With the last change in the same week, the changes after 0, 1, 2, 3 and 4 earlier ones cost 1,
  // 2, 2, 4 and 4.
  for (int used = 0; const int row : {1, 2, 2, 4, 4}) {
    EXPECT_EQ(Dress::GetChangeDressMoney(START_TIME, monday, used++).cost.count, row);
  }
  // The last change was on Sunday, so on Monday the five earlier ones are forgotten and this is
  // change number 1 again.
  EXPECT_EQ(Dress::GetChangeDressMoney(monday, sunday, 5).count, 1);
}

TEST_F(DressTest, AChangeIsPaidAtOnceAndRefundedWhenItFails) {
  Login(RichSave(R"({"base": {"money2": 5}})"));
  EXPECT_FALSE(Act(action::CHANGE_DRESS)) << "the contest's state is not known yet";
  ASSERT_TRUE(Act(action::DRESS_INFO));
  EXPECT_FALSE(Act(action::DRESS_INFO));
  Receive(message::DRESS_INFO, {.info = DressContestRecord{.change_time = now, .change_count = 3}});

  // Three changes are used, so the fourth costs 20: the 5 bound diamonds go first and paid ones
  // cover the other 15.
  EXPECT_EQ(Pay(action::CHANGE_DRESS), (Spent{0, 5, 15}));
  EXPECT_FALSE(Act(action::CHANGE_DRESS));
  ASSERT_TRUE(Pick(Receive(message::CHANGE_DRESS, {MSG_STATUS_INVALID_PARAM}), "change_dress"));
  EXPECT_EQ(base().nMoney2, 5);
  EXPECT_EQ(base().nMoney3, 5000);

  ASSERT_TRUE(Act(action::CHANGE_DRESS));
  ASSERT_TRUE(Pick(Receive(message::CHANGE_DRESS, {.info = DressContestRecord{}, .time = now}), "change_dress"));
  // Only the change that succeeded is on record; had the refunded one stayed, this would be 40.
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 20);
  ASSERT_EQ(Logged("change_dress").size(), 1u);
  EXPECT_EQ(LoggedFields("change_dress", 0), Json(R"({"count": 4, "money1": 0, "money2": 5, "money3": 15})"));
  EXPECT_FALSE(Pick(Receive(message::CHANGE_DRESS, {.info = DressContestRecord{}, .time = now}), "change_dress"))
      << "an answer with no change waiting changes nothing";
}

TEST_F(DressTest, AChangeThatCannotBePaidIsRefused) {
  // 5 and 14 make 19, one short of the price of 20.
  Login(RichSave(R"({"base": {"money2": 5, "money3": 14}})"));
  ASSERT_TRUE(Act(action::DRESS_INFO));
  Receive(message::DRESS_INFO, {.info = DressContestRecord{.change_time = now, .change_count = 3}});
  EXPECT_FALSE(Act(action::CHANGE_DRESS)) << "20 diamonds";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney3(1); });
  EXPECT_EQ(Pay(action::CHANGE_DRESS), (Spent{0, 5, 15}));
}

TEST_F(DressTest, TheDaysLastVoteIsRewarded) {
  Login();
  for (const int votes : {DRESS_VOTE_DAILY_MAX_COUNT - 1, DRESS_VOTE_DAILY_MAX_COUNT}) {
    EXPECT_EQ(Held(TOKEN), 0);
    ASSERT_TRUE(Act(action::DRESS_VOTE, {"002"}));
    // One vote waits at a time, even when the next is for someone else.
    EXPECT_FALSE(Act(action::DRESS_VOTE, {"003"}));
    Receive(message::DRESS_VOTE, {.info = DressContestRecord{.vote_count = votes}, .account = "002"});
  }
  EXPECT_EQ(Held(TOKEN), DRESS_DAILY_VOTE_FINISH_REWARD.count);
  EXPECT_EQ(LoggedFields("dress_vote", 1),
            Json(R"({"count": 10, "dst_account": "002", "item_count": 5, "item_id": 104})"));
}

TEST_F(DressTest, ARefusedVoteRewardsAndLogsNothing) {
  Login();
  // The record shows the full count of votes, so only the status can hold the reward back.
  const DressContestRecord last{.vote_count = DRESS_VOTE_DAILY_MAX_COUNT};
  for (const MsgStatus status :
       {MSG_STATUS_NOT_IN_RANGE, MSG_STATUS_HAVE_DONE, MSG_STATUS_COUNT_NOT_ENOUGH, MSG_STATUS_INVALID_PARAM}) {
    ASSERT_TRUE(Act(action::DRESS_VOTE, {"002"})) << "the last answer released the vote";
    Receive(message::DRESS_VOTE, {.status = status, .info = last, .account = "002"});
  }
  EXPECT_EQ(Held(TOKEN), 0);
  EXPECT_TRUE(Logged("dress_vote").empty());
}

TEST_F(DressTest, TheShopSellsNothingThatIsOfNoUse) {
  AllowUnreadableData();
  Login();
  Give(TOKEN, 1000);
  EXPECT_FALSE(ActRaw("dress_exchange_item", Record{{"type", ITEM_EXCHANGE_COSTUME}, {"id", 190018}, {"count", 0.01}}));
  EXPECT_FALSE(Act(action::DRESS_EXCHANGE_ITEM, {ITEM_TYPE_STUFF_ITEM, 2, 1001}));
  for (const ExchangeOrder& once : {ExchangeOrder{ITEM_EXCHANGE_COSTUME, 190018}, {ITEM_TYPE_STUFF_ITEM, 6}}) {
    EXPECT_TRUE(Act(action::DRESS_EXCHANGE_ITEM, once));
    EXPECT_FALSE(Act(action::DRESS_EXCHANGE_ITEM, once));
  }
  EXPECT_TRUE(Act(action::DRESS_EXCHANGE_ITEM, {ITEM_TYPE_STUFF_ITEM, 804, 2})) << "a duplicate, though unlisted";
  EXPECT_EQ(core.Get<Dress>().GetDressExchangeSetting().at(ITEM_TYPE_STUFF_ITEM).size(), 2u);
  // The costume, item 6 and two of item 804 took 530 of the 1000 tokens; the refused orders took
  // none.
  EXPECT_EQ(Held(TOKEN), 470);
  Own({190015});
  EXPECT_FALSE(Act(action::DRESS_EXCHANGE_ITEM, {ITEM_TYPE_DESIGN_MAP, 201}));
}

}  // namespace
}  // namespace perlan::core

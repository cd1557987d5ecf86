/*
 * Plays the jigsaw, the wheel, the recharge draw and the lucky cat through request and answer,
 * checking what is paid, granted and logged. Act sends a request, and for the last three it stays
 * pending and blocks another of its kind until Receive delivers the server's answer. Prizes are
 * granted with that answer, so the order of calls within a test matters. GoogleTest builds a new
 * fixture for each test, so nothing carries over between them.
 */
#include "activity_test.h"
#include "core/draw/draw.h"
#include "core/jigsaw/protocol.h"

namespace perlan::core {
namespace {

// Fragment ids run in step with the places: place pos takes FIRST_FRAGMENT + pos - 1, so place 1
// takes 1101 and place 2 takes 1102.
constexpr int FIRST_FRAGMENT = 1101;
constexpr int WHEEL_TICKET = 1003;

class EventDrawTest : public ActivityTest {
 protected:
  // Answers at once with an empty prize list, which ends the pending request so that the next spin
  // can be asked for. The returned cost is empty when the draw was refused.
  std::optional<Spent> Spin(const CircleDrawOrder& order) {
    const std::optional<Spent> cost = Cost([&] { return Act(action::CIRCLE_DRAW, order); });
    Receive(message::CIRCLE_DRAW, {order.draw_id, {}, 0});
    return cost;
  }

  // Leaves the request pending: the caller has to Receive a LUCKY_CAT answer before the next
  // payment can succeed.
  std::optional<Spent> PayTheCat() {
    return Cost([&] { return Act(action::LUCKY_CAT); });
  }
};

TEST_F(EventDrawTest, AJigsawTakesItsOwnFragmentsAndGivesItsOwnRewards) {
  Enter();
  // Two of each, so that the refusal of an already filled place at the end can't come from a lack
  // of fragments.
  for (int i = 0; i < JIGSAW_PLACES; ++i) Give(FIRST_FRAGMENT + i, 2);
  // Carries a reward of the sender's own choosing. The checks after the answer show that it is
  // ignored: costume 191022 is given, 190010 is not.
  const JigsawEventRecord forged{1, {{"costume1_id", 190010}}};
  EXPECT_FALSE(Act(action::JIGSAW_UPDATE_PUZZLE, {1, 1, FIRST_FRAGMENT})) << "no board yet";
  EXPECT_FALSE(Act(action::JIGSAW_TABLE_CHANGE, {2, {}}));
  EXPECT_TRUE(Act(action::JIGSAW_TABLE_CHANGE, forged));
  EXPECT_FALSE(Act(action::JIGSAW_UPDATE_PUZZLE, {1, 2, FIRST_FRAGMENT}));
  EXPECT_FALSE(Act(action::JIGSAW_UPDATE_PUZZLE, {1, 13, FIRST_FRAGMENT}));
  for (int pos = 1; pos <= JIGSAW_PLACES; ++pos) {
    // Asked before each piece is laid, so the reward is refused for every state of the board short
    // of a full one.
    EXPECT_FALSE(Act(action::JIGSAW, forged));
    EXPECT_TRUE(Act(action::JIGSAW_UPDATE_PUZZLE, {1, pos, FIRST_FRAGMENT + pos - 1}));
  }
  EXPECT_FALSE(Act(action::JIGSAW_UPDATE_PUZZLE, {1, 1, FIRST_FRAGMENT}));

  EXPECT_TRUE(Act(action::JIGSAW, forged));
  // The board is emptied by the request itself, before the answer arrives.
  EXPECT_FALSE(Contains(core.Get<Me>().GetPuzzle(1), true));
  EXPECT_TRUE(Receive(message::JIGSAW, {1, 1}));
  EXPECT_TRUE(Owns(191022));
  EXPECT_FALSE(Owns(190010));
  // The request was used up by the answer before, so a repeated one can't give the reward twice.
  EXPECT_FALSE(Receive(message::JIGSAW, {1, 1}));
  EXPECT_FALSE(Receive(message::JIGSAW, {1, 4}));
  EXPECT_EQ(LoggedFields("jigsaw", 0), Json(R"({"costume": 191022, "id": 1})"));
}

TEST_F(EventDrawTest, TheWheelIsFreeThenTakesATicketThenDiamonds) {
  Enter();
  Give(WHEEL_TICKET, 1);
  // The hint counts the two free spins and leaves the ticket out.
  EXPECT_EQ(Status(event_type::CIRCLE_DRAW).hint, 2);
  EXPECT_EQ(Spin({1}), Spent{});
  // An order with the flag set costs 180 even while a free spin is left, and doesn't use that spin
  // up: the next single one is still free.
  EXPECT_EQ(Spin({1, true}), (Spent{0, 180, 0}));
  EXPECT_EQ(Spin({1}), Spent{});
  EXPECT_EQ(Held(WHEEL_TICKET), 1);
  // The free spins are gone, so this one takes the ticket and still costs no money. The one after
  // it has neither and costs 20.
  EXPECT_EQ(Spin({1}), Spent{});
  EXPECT_EQ(Spin({1}), (Spent{0, 20, 0}));
  EXPECT_EQ(Spin({2, true}), (Spent{0, 0, 128}));
  EXPECT_FALSE(Spin({3}));
  // Both kinds of money count: 180 + 20 + 128 = 328.
  EXPECT_EQ(SpentToday(), 328);
  EXPECT_EQ(core.Get<Me>().GetCircleDrawInfo(1)->nBuyCount, 0) << "answers without prizes count no draws";
  Relogin({.days = 1});
  EXPECT_EQ(core.Get<Me>().GetFreeCircleDrawCount(now, 1), 2);
}

TEST_F(EventDrawTest, OnlyTheWheelsFirstPrizeIsLoggedWithThePrice) {
  Enter();
  EXPECT_TRUE(Act(action::CIRCLE_DRAW, {1, true}));
  EXPECT_FALSE(Act(action::CIRCLE_DRAW, {1})) << "pending";
  // The costume comes twice. The second carries a substitute, two of item 4, which is what Held(4)
  // finds below.
  const std::vector<DrawPrize> prizes{{.costume_id = 191003},
                                      {.costume_id = 191003, .exist_item = ExistItem{4, 2}},
                                      {.item_id = DRINK, .item_count = 1}};
  Receive(message::CIRCLE_DRAW, {1, prizes, 10});
  // Nothing is pending any more, so this answer is dropped: the count stays 10 and the log keeps
  // three entries, one for each prize of the first answer.
  Receive(message::CIRCLE_DRAW, {1, prizes, 20});
  EXPECT_TRUE(Owns(191003));
  EXPECT_EQ(Held(4), 2);
  EXPECT_EQ(core.Get<Me>().GetCircleDrawInfo(1)->nBuyCount, 10);
  ASSERT_EQ(Count(Logged("circle_draw")), 3);
  EXPECT_EQ(Logged("circle_draw")[0]["money2"], 180);
  EXPECT_EQ(LastLog("circle_draw"), Entry(R"({"draw_id": 1, "item_id": 301, "item_count": 1})"));

  EXPECT_TRUE(Act(action::CIRCLE_DRAW, {1}));
  Receive(message::CIRCLE_DRAW, {1, std::vector<DrawPrize>{{.item_id = DRINK, .item_count = 1}}, 11});
  EXPECT_EQ(core.Get<Me>().GetCircleDrawInfo(1)->nBuyCount, 11) << "a single draw counts one";
  EXPECT_EQ(Logged("circle_draw").at(3)["buy_count"], 1);
}

TEST_F(EventDrawTest, RechargesEarnDraws) {
  // Adds a draw 2, which the event doesn't name, to try a request for a draw other than the
  // event's own.
  files.AppendTo("/common/activity/cost_lucky.csv", "2,1,,\n");
  Enter();
  Recharge(903, 13);
  EXPECT_EQ(core.Get<Draw>().GetCostLukcyCount(1, now), (CostLuckyCount{3, 50}));
  EXPECT_EQ(core.Get<Draw>().GetCostLukcyCount(2, now), (CostLuckyCount{0, -1}));
  // The recharge earned three draws, so 4 is the first count too high; zero and negative counts
  // are refused as well.
  for (const int count : {-1, 0, 4}) EXPECT_FALSE(Act(action::COST_LUCKY, {1, 1, count}));
  EXPECT_FALSE(Act(action::COST_LUCKY, {2, 1, 1})) << "not the event's draw";
  EXPECT_FALSE(Act(action::GET_COST_LUCKY_ACC, {1, 1}));

  EXPECT_TRUE(Act(action::COST_LUCKY, {1, 1, 3}));
  EXPECT_FALSE(Act(action::COST_LUCKY, {1, 1, 1})) << "pending";
  const CostLuckyCounters counters{2, 1, 1, now, {Record{{"pos", 1}}}};
  EXPECT_TRUE(
      Pick(Receive(message::COST_LUCKY, {1, counters, std::vector<DrawPrize>{{.costume_id = 191005}}}), "cost_lucky"));
  EXPECT_EQ(LastLog("cost_lucky"), Entry(R"({"draw_id": 1, "count": 3, "costume": 191005})"));
  EXPECT_EQ(Status(event_type::COST_LUCKY).hint, 0);
  EXPECT_TRUE(Act(action::GET_COST_LUCKY_ACC, {1, 1}));
  Relogin({.days = 1});
  // The next day doesn't make a reward that was already taken available again, as its id is still
  // in tbGetRewardList.
  EXPECT_FALSE(Act(action::GET_COST_LUCKY_ACC, {1, 1}));
  EXPECT_TRUE(core.Get<Me>().GetCostLuckyInfo(1).tbGetRewardList.contains(1));
  EXPECT_EQ(Status(event_type::COST_LUCKY).hint, 1);
  EXPECT_EQ(LoggedFields("cost_lucky", 0), Json(R"({"costume": 191005, "count": 3, "draw_id": 1})"));
}

// Each prize of a recharge draw is logged on its own, and only the first log tells how many draws were made.
TEST_F(EventDrawTest, OnlyTheFirstPrizeOfARechargeDrawIsLoggedWithTheCount) {
  Enter();
  Recharge(903, 13);
  ASSERT_TRUE(Act(action::COST_LUCKY, {1, 1, 2}));
  const CostLuckyCounters counters{2, 0, 0, now, {}};
  const std::vector<DrawPrize> prizes{{.costume_id = 191005}, {.item_id = DRINK, .item_count = 2}};
  ASSERT_TRUE(Pick(Receive(message::COST_LUCKY, {1, counters, prizes}), "cost_lucky"));
  EXPECT_EQ(Held(DRINK), 2);
  EXPECT_EQ(LoggedFields("cost_lucky", 0), Json(R"({"costume": 191005, "count": 2, "draw_id": 1})"));
  EXPECT_EQ(LoggedFields("cost_lucky", 1), Json(R"({"draw_id": 1, "item_count": 2, "item_id": 301})"));
}

// The server's event names the draw: one that names none of these settings earns nothing and draws nothing.
TEST_F(EventDrawTest, ARechargeEventWithoutItsDrawEarnsNoDraws) {
  Enter();
  Recharge(903, 13);
  for (const std::string_view changes : {R"({"set_id": 9})", R"({"set_id": 0})"}) {
    // The recharge is already made, so this shows that the draws are worked out from the current
    // event: the three it would earn are gone as soon as the event names another draw.
    Change("cost_lucky", changes);
    EXPECT_EQ(core.Get<Draw>().GetCostLukcyCount(1, now), (CostLuckyCount{0, -1})) << changes;
    EXPECT_EQ(Status(event_type::COST_LUCKY).hint, 0) << changes;
    EXPECT_FALSE(Act(action::COST_LUCKY, {1, 1, 1})) << changes;
  }
}

TEST_F(EventDrawTest, TheLuckyCatGetsDearerAndRefundsByKind) {
  Enter(
      R"({"base": {"money2": 15}, "activity": {"lucky_cat": {"use_count": 7, "reset_time": {"week": 2800, "msec": 0}}}})");
  EXPECT_EQ(core.Get<Me>().GetLuckyCatLeftCount(), (LuckyCatCount{1, 0, true})) << "counted before the reset date";
  // The price of 20 takes the 15 diamonds held first and the missing 5 from money3.
  EXPECT_EQ(PayTheCat(), (Spent{0, 15, 5}));
  EXPECT_FALSE(PayTheCat()) << "pending";
  // An answer without a reward gives the price back in the kinds it was taken from, so the next
  // payment splits into 15 and 5 again. It also leaves the day's spending, which ends at 20 and
  // not 40.
  Pick(Receive(message::LUCKY_CAT, {}), "lucky_cat");
  EXPECT_EQ(PayTheCat(), (Spent{0, 15, 5}));
  Pick(Receive(message::LUCKY_CAT, {30, now}), "lucky_cat");
  EXPECT_EQ(LastLog("lucky_cat"), Entry(R"({"count": 1, "money2": 15, "money3": 5, "reward_money2": 30})"));
  EXPECT_EQ(SpentToday(), 20);
  EXPECT_FALSE(PayTheCat()) << "none left";

  // The recharge opens further tries. The next costs 100: the 30 diamonds just won, then 70 of
  // money3.
  OnBoth([](Core& side) { side.Get<Me>().AddRecharge(60); });
  EXPECT_EQ(PayTheCat(), (Spent{0, 30, 70}));
  EXPECT_EQ(core.Get<Draw>().GetLuckyCatSetting(4).cost_money2, 300);

  const TimeStamp start = *core.Get<Activity>().FormatDateTime("2025-06-01");
  EXPECT_TRUE(core.Get<Draw>().InLuckyCatTime(start)) << "the cat sits from the first moment of its start date";
  EXPECT_FALSE(core.Get<Draw>().InLuckyCatTime(Time::AddTime(start, {.seconds = -1})));
  // A count kept since the first moment of the reset date stands; one from before it starts again.
  const TimeStamp reset = *core.Get<Activity>().FormatDateTime(LUCKY_CAT_RESET_DATE);
  EXPECT_FALSE(core.Get<Draw>().LuckyCatNeedReset(reset));
  EXPECT_TRUE(core.Get<Draw>().LuckyCatNeedReset(Time::AddTime(reset, {.seconds = -1})));
  // A count without a time also starts again.
  EXPECT_TRUE(core.Get<Draw>().LuckyCatNeedReset(std::nullopt));
  EXPECT_EQ(LoggedFields("lucky_cat", 0), Json(R"({"count": 1, "money2": 15, "money3": 5, "reward_money2": 30})"));
}

}  // namespace
}  // namespace perlan::core

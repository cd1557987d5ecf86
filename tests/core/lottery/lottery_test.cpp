#include "core/lottery/lottery.h"

#include "core/activity/activity.h"
#include "core/activity/constants.h"
#include "core/activity/duty.h"
#include "core/money_history/money_history.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr int CASH_TEN = 3;
constexpr int CASH_TICKET = 9001;
constexpr int CASH_STUFF = 9003;
constexpr int LEO = 5;

class LotteryTest : public RulesTest {
 protected:
  // What the draw cost in cash and diamonds.
  Number Draw(int type, const LotteryReward& card = {}) {
    const Number before = base().nMoney1 + base().Diamonds();
    EXPECT_TRUE(Act(action::LOTTERY, {type, LEO}));
    const Number price = before - base().nMoney1 - base().Diamonds();
    EXPECT_TRUE(Pick(Receive(message::LOTTERY, card), "lottery"));
    return price;
  }

  int Progress() const { return core.Get<Lottery>().GetLotteryStatus(LOTTERY_TYPE_MONEY1)->nProgress; }
};

// A draw ages out the days of its type that lie the window's length back or more; the day after that stays.
TEST_F(LotteryTest, ADrawForgetsTheDaysPastTheWindow) {
  Login();
  const auto dayBack = [&](Number days) { return Time::AddTime(now, {.days = -days}); };
  OnBoth([&](Core& side) {
    side.Get<Me>().AddLotteryCount(LOTTERY_TYPE_MONEY1, dayBack(LOTTERY_RECORD_MAX_DAY), 4);
    side.Get<Me>().AddLotteryCount(LOTTERY_TYPE_MONEY1, dayBack(LOTTERY_RECORD_MAX_DAY - 1), 2);
  });
  ASSERT_EQ(core.Get<Me>().GetLotteryCount(LOTTERY_TYPE_MONEY1, dayBack(LOTTERY_RECORD_MAX_DAY), now), 6);
  OnBoth([&](Core& side) { side.Get<Me>().AddLotteryCount(LOTTERY_TYPE_MONEY1, now, 1); });
  EXPECT_EQ(core.Get<Me>().GetLotteryCount(LOTTERY_TYPE_MONEY1, dayBack(LOTTERY_RECORD_MAX_DAY), now), 2 + 1);
}

TEST_F(LotteryTest, DrawsAreFreeByTheDayByTheClockAndByProgress) {
  Login();
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1, {.astro = LEO}), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1, {.astro = LEO}), 299);
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1, {.astro = LEO}), 0);
  EXPECT_EQ(Progress(), 1) << "the free card counts after the reset";

  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY2), 0);
  Relogin({.hours = 47});
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1), 0);
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY2), 40);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 40) << "the day's diamonds spent";
  Wait({.hours = 1});
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY2), 0);
}

// A draw made free by the progress takes its share of the progress: the cash and diamond draws start again from
// nothing, the time-limited draw keeps what lies beyond its share.
TEST_F(LotteryTest, AFreeDrawByProgressTakesItsShare) {
  Login(RichSave(R"({"lottery": [{"type": 1, "time": {"week": 2922, "msec": 266400000}, "progress": 7},
      {"type": 164, "time": {"week": 2922, "msec": 266400000}, "last_free_time": {"week": 2922, "msec": 266400000},
       "progress": 13},
      {"type": 2, "time": {"week": 2922, "msec": 266400000}, "last_free_time": {"week": 2922, "msec": 266400000},
       "progress": 12}]})"));
  const auto progress = [&](int type) { return core.Get<Lottery>().GetLotteryStatus(type)->nProgress; };
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1), 0);
  EXPECT_EQ(progress(LOTTERY_TYPE_MONEY1), 0);
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1), 299);
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY2), 0);
  EXPECT_EQ(progress(LOTTERY_TYPE_MONEY2), 0);
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY2), 40);
  EXPECT_EQ(Draw(164), 0);
  EXPECT_EQ(progress(164), 3);
}

// Only diamond draws count toward the guarantee of an event that raises the chance of a costume.
TEST_F(LotteryTest, OnlyDiamondDrawsCountForAChanceUpEvent) {
  Login();
  const Value events = SampleJson("server/events.json");
  OnBoth([&](Core& side) {
    ASSERT_TRUE(side.Get<Activity>().UpdateEvent("lottery_chance_up", events["lottery_chance_up"]));
  });
  const auto counted = [&] { return Save()["activity"]["lottery_chance_up"]["count"]; };
  Draw(LOTTERY_TYPE_MONEY1);
  EXPECT_TRUE(counted().IsNull());
  Draw(LOTTERY_TYPE_MONEY2);
  Draw(LOTTERY_TYPE_MONEY1);
  EXPECT_EQ(counted(), 1);
}

// A card gives what it names: its costume, its items, its exchange stuff and its money, each on its own.
TEST_F(LotteryTest, ACardGivesWhatItNames) {
  Login();
  Draw(LOTTERY_TYPE_MONEY1, {.costume = 190003});
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(190003));
  Draw(LOTTERY_TYPE_MONEY1, {.item = ItemStack{CASH_STUFF, 2}, .money1 = 7});
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_STUFF), 2);
  Draw(LOTTERY_TYPE_MONEY1, {.exchange_stuff = ItemStack{CASH_STUFF, 3}});
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_STUFF), 5);
  EXPECT_EQ(base().nMoney1, 100000 - 2 * 299 + 7) << "the first draw of the day is free";
  EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_LOTTERY, LOTTERY_TYPE_MONEY1), 3)
      << "each card is a duty done";
  EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_LOTTERY, LOTTERY_TYPE_MONEY2), 0);
}

TEST_F(LotteryTest, ACardOwnedAlreadyTurnsIntoItsExchange) {
  files.AppendTo("/common/lottery/exist_exchange.csv", ",9940,9003,4\n");
  Login();
  Draw(LOTTERY_TYPE_MONEY1, {.exist_costume = 190003, .money2 = 3});
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_STUFF), 5);
  EXPECT_EQ(base().nMoney2, 5003);
  EXPECT_EQ(LoggedFields("lottery", 0),
            Json(R"({"astro": 5, "item_count": 5, "item_id": 9003, "reward_money2": 3, "type": 1})"));
  Draw(LOTTERY_TYPE_MONEY1, {.exist_item = 9940});
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_STUFF), 9) << "a unique item has its own exchange";
  EXPECT_EQ(LoggedFields("lottery", 1),
            Json(R"({"astro": 5, "cost_money1": 299, "cost_money2": 0, "cost_money3": 0, "item_count": 4,
                "item_id": 9003, "type": 1})"));
}

// The server's card may bring some stuff besides, under its own key.
TEST_F(LotteryTest, ACardsExtraStuffIsGiven) {
  Login();
  ASSERT_TRUE(Act(action::LOTTERY, {LOTTERY_TYPE_MONEY1, LEO}));
  ReceiveRaw("lottery", Json(R"({"astro": 5, "exchange_stuff": {"id": 9003, "count": 2}})"));
  ASSERT_TRUE(Pick(PendingDrop(core, "lottery"), "lottery"));
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_STUFF), 2);
}

TEST_F(LotteryTest, TenCardsTakeTenTicketsOrNone) {
  Login();
  const std::vector<LotteryReward> cards(10, {.astro = LEO});
  OnBoth([](Core& side) { side.Get<Me>().AddItem(CASH_TICKET, 9); });
  ASSERT_TRUE(Act(action::LOTTERY_TEN_TIMES, {CASH_TEN, LEO}));
  ASSERT_TRUE(Pick(Receive(message::LOTTERY_TEN_TIMES, cards), "lottery_ten_times"));
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_TICKET), 9);
  EXPECT_EQ(Progress(), 10);
  EXPECT_EQ(Save()["lottery"], Json(R"([{"count": 1, "progress": 0, "time": {"msec": 266400000, "week": 2922},
      "type": 3}])"));
  EXPECT_EQ(core.Get<Me>().GetLotteryCount(LOTTERY_TYPE_MONEY1, now, now), 10);
  EXPECT_EQ(
      LoggedFields("lottery", 0),
      Json(R"({"astro": 5, "cost_money1": 2690, "cost_money2": 0, "cost_money3": 0, "reward_astro": 5, "type": 3})"));
  EXPECT_EQ(
      LoggedFields("lottery", 9),
      Json(R"({"astro": 5, "cost_money1": 0, "cost_money2": 0, "cost_money3": 0, "reward_astro": 5, "type": 3})"));

  OnBoth([](Core& side) { side.Get<Me>().AddItem(CASH_TICKET, 3); });
  ASSERT_TRUE(Act(action::LOTTERY_TEN_TIMES, {CASH_TEN, LEO}));
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_TICKET), 2);
  EXPECT_EQ(base().nMoney1, 100000 - 2690);
}

// A free draw keeps the tickets; a paid one takes one ticket, or ten for ten cards, as long as that many are held.
TEST_F(LotteryTest, ATicketPaysWhileEnoughAreHeld) {
  Login();
  OnBoth([](Core& side) { side.Get<Me>().AddItem(CASH_TICKET, 1); });
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1), 0);
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_TICKET), 1) << "the day's free draw";
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1), 0);
  EXPECT_EQ(core.Get<Me>().GetItemCount(CASH_TICKET), 0);
  EXPECT_EQ(LoggedFields("lottery", 1), Json(R"({"astro": 5, "cost_item": 9001, "type": 1})"));

  OnBoth([](Core& side) { side.Get<Me>().AddItem(CASH_TICKET, 10); });
  const Number cash = base().nMoney1;
  ASSERT_TRUE(Act(action::LOTTERY_TEN_TIMES, {CASH_TEN, LEO}));
  EXPECT_EQ(std::pair(core.Get<Me>().GetItemCount(CASH_TICKET), base().nMoney1), std::pair(0, cash));
}

TEST_F(LotteryTest, Refusals) {
  Login(NewSave());
  EXPECT_FALSE(Act(action::LOTTERY, {99, LEO}));
  EXPECT_FALSE(Act(action::LOTTERY, {CASH_TEN, LEO}));
  EXPECT_FALSE(Act(action::LOTTERY_TEN_TIMES, {LOTTERY_TYPE_MONEY1, LEO}));
  EXPECT_FALSE(Act(action::LOTTERY_TEN_TIMES, {CASH_TEN, LEO})) << "no money";
  EXPECT_FALSE(Pick(Receive(message::LOTTERY, {.money1 = 5}), "lottery")) << "nothing pending";

  ASSERT_TRUE(Act(action::LOTTERY, {LOTTERY_TYPE_MONEY1, LEO}));
  EXPECT_FALSE(Act(action::LOTTERY, {LOTTERY_TYPE_MONEY2, LEO})) << "one draw at a time";
  AllowUnreadableData();
  ReceiveRaw("lottery", "garbled");
  EXPECT_TRUE(Act(action::LOTTERY, {LOTTERY_TYPE_MONEY2, LEO}));

  // A card answered twice before the first is shown opens the draw once.
  const std::optional<AsyncDropId> first = Receive(message::LOTTERY, {.money1 = 5});
  const std::optional<AsyncDropId> second = Receive(message::LOTTERY, {.money1 = 5});
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(Pick(first, "lottery"));
  const Number cash = base().nMoney1;
  EXPECT_FALSE(Pick(second, "lottery"));
  EXPECT_EQ(base().nMoney1, cash);
}

// Each accepted request gives its own row's fame, a free draw too, a ten-draw its ten-draw row's.
TEST_F(LotteryTest, EachDrawGivesItsRowsFame) {
  Login();
  const struct {
    int type;
    bool ten;
    Number fame;
  } draws[] = {{LOTTERY_TYPE_MONEY1, false, 1}, {LOTTERY_TYPE_MONEY2, false, 5}, {CASH_TEN, true, 10}};
  for (const auto& [type, ten, fame] : draws) {
    SCOPED_TRACE(type);
    const Number before = base().nFame;
    ASSERT_TRUE(Act(ten ? action::LOTTERY_TEN_TIMES : action::LOTTERY, {type, LEO}));
    EXPECT_EQ(base().nFame, before + fame);
    if (ten) {
      EXPECT_TRUE(Pick(Receive(message::LOTTERY_TEN_TIMES, std::vector<LotteryReward>(10)), "lottery_ten_times"));
    } else {
      EXPECT_TRUE(Pick(Receive(message::LOTTERY, {}), "lottery"));
    }
  }
}

// Past the day's free card a draw is paid: one short of its price is refused and opens nothing.
TEST_F(LotteryTest, ADrawThatCantBePaidIsRefused) {
  Login(Patched(RichSave(), Record{{"base", Record{{"money1", 298}}}}));
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1), 0);
  EXPECT_FALSE(Act(action::LOTTERY, {LOTTERY_TYPE_MONEY1, LEO}));
  EXPECT_EQ(base().nMoney1, 298);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_EQ(Draw(LOTTERY_TYPE_MONEY1), 299);
}

// A type names the server's roll tables by their path; a ten-draw has none of its own. The rare goods go by type.
TEST_F(LotteryTest, TheSettingsNameTheRollTablesAndTheRareGoods) {
  Start();
  const LotterySetting& cash = *core.Get<Lottery>().GetLotterySetting(LOTTERY_TYPE_MONEY1);
  EXPECT_EQ(cash.drop_rate, "/gameserver/lottery/cash_rate.csv");
  EXPECT_EQ(cash.drop_reward, "/gameserver/lottery/cash_reward.csv");
  EXPECT_EQ(core.Get<Lottery>().GetLotterySetting(CASH_TEN)->drop_rate, std::nullopt);
  EXPECT_THAT(core.Get<Lottery>().GetRareCostumeList(LOTTERY_TYPE_MONEY1), testing::ElementsAre(190003));
  EXPECT_THAT(core.Get<Lottery>().GetRareItemList(LOTTERY_TYPE_MONEY2), testing::ElementsAre(9002));
  EXPECT_TRUE(core.Get<Lottery>().IsRareItem(LOTTERY_TYPE_MONEY2, 9002));
  EXPECT_FALSE(core.Get<Lottery>().IsRareItem(LOTTERY_TYPE_MONEY1, 9002));
}

TEST_F(LotteryTest, BrokenSettingsNameTheirPlace) {
  files.Override("/common/lottery/lottery.csv", "type,cost_money1\n1,5\n\n2,cheap\n");
  EXPECT_EQ(StartError(), "/common/lottery/lottery.csv:4: cost_money1: not a number");
}

}  // namespace
}  // namespace perlan::core

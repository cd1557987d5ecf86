/*
 * Plays mall purchases and recharge payments through a client, core, and a server, and checks the
 * balances, items, VIP total, energy and logs they leave. A payment travels as a PAID notice that
 * registers a drop on both sides, and the pick of that drop is what credits its bills. Tests that
 * need nothing between these two steps go through Paid, while the others deliver the notice and
 * pick the drop themselves. Each side keeps its own player and events, so a change made outside an
 * action or message has to be applied through OnBoth.
 */
#include "core/ibshop/ibshop.h"

#include "core/activity/activity.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/player/constants.h"
#include "core/player/protocol.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

constexpr int MONTH_CARD = 1;
constexpr int SMALL_PACK = 3;  // 60 paid and 5 bound diamonds, and 60 more the first time

// Joins the two steps of a payment, notice and pick. The result is false when the notice gave no
// drop or the pick was refused; true does not mean that every bill was credited, as the test with
// an unknown goods shows.
class IbShopTest : public GoodsTest {
 protected:
  // Picked as the client picks a payment notice, by the name of its drop, which a wrong name would only warn of.
  bool Paid(const std::vector<PaidBill>& bills) {
    const std::optional<AsyncDropId> drop = Receive(message::PAID, {bills, now});
    // Counted after the notice has arrived, so that only a warning raised by the pick fails the
    // check.
    const size_t warnings = services.log.warnings.size();
    const bool picked = drop && Act(action::PICK_ASYNC_DROP, {.id = *drop, .name = "recharge"});
    // The streamed message is evaluated only when the check fails, that is when the pick has added
    // a warning, so back() is not called on an empty list.
    EXPECT_EQ(services.log.warnings.size(), warnings) << services.log.warnings.back();
    return picked;
  }
};

// Units are counted for each goods by itself: buying energy up to its limit of 10 leaves the 4
// units of money1 untouched.
TEST_F(IbShopTest, MallGoodsHaveADailyLimitEach) {
  Login();
  const Number energy = base().nEnergy;
  // One unit costs 20 bound diamonds and brings 30 energy, so 8 units make 160 and 240.
  EXPECT_EQ(Pay(action::BUY_IBGOODS, {IBSHOP_BUY_ENERGY, 8}), Bound(160));
  EXPECT_EQ(base().nEnergy, energy + 240);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 160) << "the day's diamonds spent";
  EXPECT_EQ(LoggedFields("buy_ibgoods"), Value(Record{{"goods", IBSHOP_BUY_ENERGY},
                                                      {"amount", 8},
                                                      {"money1", 0},
                                                      {"energy", 240},
                                                      {"money2", 160},
                                                      {"money3", 0}}));
  // The units already bought must come back with the save; otherwise the 3 units tried next would
  // pass.
  Relogin();
  // With 8 bought, 3 more would make 11, over the limit, while the 2 bought below make exactly 10.
  // Adding 8 to 2147483647 does not fit a 32-bit int, so the limit has to hold without trusting
  // such a sum.
  for (const int amount : {3, 0, -1, 2147483647}) EXPECT_FALSE(Act(action::BUY_IBGOODS, {IBSHOP_BUY_ENERGY, amount}));
  EXPECT_TRUE(Act(action::BUY_IBGOODS, {IBSHOP_BUY_ENERGY, 2}));
  EXPECT_FALSE(Act(action::BUY_IBGOODS, {IBSHOP_BUY_MONEY1, 5}));
  // A negative amount in Spent is a gain: 4 units bring 4000 money1 for 40 bound diamonds.
  EXPECT_EQ(Pay(action::BUY_IBGOODS, {IBSHOP_BUY_MONEY1, 4}), (Spent{-4000, 40, 0}));
  EXPECT_EQ(LoggedFields("buy_ibgoods"), Value(Record{{"goods", IBSHOP_BUY_MONEY1},
                                                      {"amount", 4},
                                                      {"money1", 4000},
                                                      {"energy", 0},
                                                      {"money2", 40},
                                                      {"money3", 0}}));
  // Moves the clock into the next day, where all 10 units can be bought again.
  Wait({.hours = 22});
  EXPECT_TRUE(Act(action::BUY_IBGOODS, {IBSHOP_BUY_ENERGY, 10}));
}

TEST_F(IbShopTest, APaymentIsCreditedWhenItsDropIsPicked) {
  Login(NewSave());
  ASSERT_TRUE(Act(action::RECHARGE, {SMALL_PACK}));
  // A second request is refused while the first still waits for its payment.
  EXPECT_FALSE(Act(action::RECHARGE, {SMALL_PACK}));
  ASSERT_TRUE(Receive(message::RECHARGE, {.bill = "B1"}));
  const std::optional<AsyncDropId> drop = Receive(message::PAID, {{{SMALL_PACK, 3, "B1"}}, now});
  // The notice alone credits nothing; the balance moves with the pick below.
  EXPECT_EQ(base().nMoney3, 0);
  ASSERT_TRUE(Pick(drop));
  EXPECT_EQ(base().nMoney3, 180);
  // Three units at 5 bound diamonds make 15, and the first-time bonus of 60 comes once for the
  // bill, not once a unit: 75.
  EXPECT_EQ(base().nMoney2, 75);
  EXPECT_EQ(base().nVipLevel, 1);
  EXPECT_EQ(
      LoggedFields("recharge", 0),
      Json(
          R"({"amount": 3, "bill": "B1", "cur_money2": 75, "cur_money3": 180, "id": 3, "is_free": false, "money2": 75, "money3": 180, "price": 6, "recharge": 180})"));
  EXPECT_EQ(core.Get<IbShop>().CalcRechargeReward(SMALL_PACK, 1, now)->nMoney2, 5) << "the first time is over";

  // Two units at 10 add 20 to the 180 already counted, and each unit brings one item 301.
  ASSERT_TRUE(Paid({{900, 2, "B2"}}));
  EXPECT_EQ(base().nRecharge, 200);
  EXPECT_EQ(Held(301), 2);
}

// Each one-yuan pack, the first and the last, counts 10 a unit towards the VIP total, though it gives no paid diamonds.
TEST_F(IbShopTest, EveryOneYuanPackCountsTenAUnit) {
  // Every turn starts from a new save, so the total begins at 0 and the bill number can be used
  // again.
  for (const int pack : {900, 905}) {
    Login(NewSave());
    ASSERT_EQ(core.Get<IbShop>().GetRechargeSetting(pack)->reward_money3, 0);
    ASSERT_TRUE(Paid({{pack, 2, "B1"}})) << pack;
    EXPECT_EQ(base().nRecharge, 20) << pack;
    Logout();
  }
}

TEST_F(IbShopTest, EventsDoubleGiveAndCountARecharge) {
  Login(NewSave());
  // The terms are spliced into the JSON as they are, so they must be whole members without a
  // trailing comma. ASSERT_TRUE returns from the inner lambda only, so a refused event is reported
  // but does not stop the test.
  const auto start = [&](std::string_view type, std::string_view terms) {
    const Value event = Json(Text(R"([{"id": 1, "begin_date": "2026-01-01", "end_date": "2026-01-31", )", terms, "}]"));
    OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent(type, event)); });
  };
  start("recharge_double", R"("id3_add_times": 3)");
  start("single_recharge_reward", R"("item_id3": 602, "item_count3": 2)");
  start("recharge_free", R"("rule_id3": "3-5")");

  ASSERT_TRUE(Receive(message::RECHARGE, {"B1", FreeOrderInfo{SMALL_PACK, 1, 2}}));
  const Delivery paid = ReceiveRaw(message::PAID.name, Encode(PaidNotice{{{SMALL_PACK, 3, "B1"}}, now}));
  // The reference stays valid because paid still holds the data. It shows the same notice before
  // and after the pick, which fills in the gifts.
  const auto& notice = *std::static_pointer_cast<const PaidNotice>(paid.data);
  EXPECT_TRUE(notice.gifts.empty()) << "given when the drop is picked";
  ASSERT_TRUE(Pick(paid.verdict.As<AsyncDropId>()));
  // 180 paid diamonds times 3 make 540. The multiplier takes the place of the 5 bound diamonds a
  // unit and of the first-time bonus, so neither is added.
  EXPECT_EQ(base().nMoney2, 540);
  EXPECT_EQ(base().nRecharge, 180);
  EXPECT_EQ(LoggedFields("recharge"), Value(Record{{"id", SMALL_PACK},
                                                   {"active_id", 1},
                                                   {"amount", 3},
                                                   {"bill", "B1"},
                                                   {"price", 6},
                                                   {"is_free", false},
                                                   {"recharge", 180},
                                                   {"money2", 540},
                                                   {"money3", 180},
                                                   {"cur_money2", 540},
                                                   {"cur_money3", 180},
                                                   {"srr_item_id", 602},
                                                   {"srr_item_count", 2}}));
  // The event no longer multiplies this pack after one payment, and it has not used up the
  // first-time bonus: 5 + 60 = 65.
  EXPECT_EQ(core.Get<IbShop>().CalcRechargeReward(SMALL_PACK, 1, now)->nMoney2, 65)
      << "the first time is still to come";
  EXPECT_THAT(notice.gifts, testing::ElementsAre(ItemStack{602, 2}));
  EXPECT_TRUE(core.Get<RechargeBonus>().GetRechargeFreeInfo(SMALL_PACK, now)->IsNextFree());

  // The last three values of a bill mark it as free, name its event and give the count for the
  // next free one. Event 1 is the running one, so its 6 is kept.
  ASSERT_TRUE(Paid({{SMALL_PACK, 1, "B2", true, 1, 6}}));
  EXPECT_EQ(core.Get<RechargeBonus>().GetRechargeFreeInfo(SMALL_PACK, now)->record->nNextFreeCount, 6);
  ASSERT_TRUE(Paid({{SMALL_PACK, 1, "B3", true, 2, 6}}));
  EXPECT_EQ(core.Get<RechargeBonus>().GetRechargeFreeInfo(SMALL_PACK, now)->record->nNextFreeCount, 0)
      << "a free bill of another event starts the count again";
}

// A bill of a goods that the event names brings its gift as many times as the event allows, each bill once.
TEST_F(IbShopTest, ASingleRechargeGiftComesAsOftenAsItsLimitAllows) {
  Login(NewSave());
  const Value event = Json(R"([{"id": 1, "begin_date": "2026-01-01", "end_date": "2026-01-31",
      "item_id3": 602, "item_count3": 2, "limit_times3": 2}])");
  OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent("single_recharge_reward", event)); });
  // Each bill brings 2 items until the limit of 2 bills is reached, so the third leaves the count
  // at 4.
  for (const auto& [bill, held] : {std::pair("B1", 2), {"B2", 4}, {"B3", 4}}) {
    ASSERT_TRUE(Paid({{SMALL_PACK, 1, bill}}));
    EXPECT_EQ(Held(602), held) << bill;
  }
  EXPECT_FALSE(core.Get<RechargeBonus>().GetSingleRechargeReward(now, SMALL_PACK));
}

TEST_F(IbShopTest, MallGoodsWithoutTheirDiamondsAreRefused) {
  // One unit costs 20 bound diamonds, one more than the player has. Paid diamonds are set to 0 so
  // that they cannot make up the difference.
  Login(RichSave(R"({"base": {"money2": 19, "money3": 0}})"));
  const Number energy = base().nEnergy;
  EXPECT_FALSE(Act(action::BUY_IBGOODS, {IBSHOP_BUY_ENERGY, 1}));
  EXPECT_EQ(base().nEnergy, energy);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::BUY_IBGOODS, {IBSHOP_BUY_ENERGY, 1}));
}

TEST_F(IbShopTest, AnUnknownGoodsEndsTheCreditingOnBothSides) {
  Login(NewSave());
  ASSERT_TRUE(Act(action::RECHARGE, {SMALL_PACK}));
  // Crediting stops at goods 77: B1 stays credited with its 60, and B3 is not reached although its
  // goods is known. The pick itself still succeeds.
  EXPECT_TRUE(Paid({{SMALL_PACK, 1, "B1", true}, {77, 1, "B2"}, {SMALL_PACK, 1, "B3"}}));
  EXPECT_EQ(base().nMoney3, 60);
  EXPECT_EQ(server.Get<Me>().GetBaseAttrib().nMoney3, 60);
  EXPECT_TRUE(Act(action::RECHARGE, {SMALL_PACK})) << "the free bill ended the wait";
}

// The server registers a payment's drop as it sends the notice and the client as the notice arrives, while a paid
// rename registers its refund where the player asks for it: on the client before the notice, on the server after it.
// The notice's pick still credits the payment on both sides, and the rename's answer settles the refund on both.
TEST_F(IbShopTest, APaymentNoticeThatCrossesAPaidRenameOnTheLinkIsCreditedOnBothSides) {
  Login(NewSave(R"({"rename": 1, "base": {"money2": 30, "money3": 100}})"));
  const Value notice = Encode(PaidNotice{{{SMALL_PACK, 1, "B1"}}, now});
  const Value name = Encode(std::string("新名字"));
  // Each side is called directly here, because the order of these four calls is what is tested:
  // the server meets the payment first, the client the rename.
  server.Sync2Client(message::PAID.name, notice);
  ASSERT_TRUE(core.Sync2Server(now, action::RENAME.name, name));
  const Delivery arrived = core.Sync2Client(message::PAID.name, notice);
  ASSERT_TRUE(server.Sync2Server(now, action::RENAME.name, name));

  ASSERT_TRUE(Pick(arrived.verdict.As<AsyncDropId>()));
  // The rename costs 50: all 30 bound diamonds, then 20 paid ones. 100 - 20 + 60 = 140.
  EXPECT_EQ(base().nMoney3, 140);
  EXPECT_EQ(server.Get<Me>().GetBaseAttrib().nMoney3, 140);
  EXPECT_TRUE(Receive(message::RENAME));
  EXPECT_EQ(server.Get<Me>().GetPlayerName(), "新名字");
  EXPECT_THAT(serverLog.warnings, testing::IsEmpty());
  EXPECT_EQ(LoggedFields("rename", 0), Json(R"({"money2": 30, "money3": 20, "name": "小星", "rename": "新名字"})"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 50)
      << "the rename's diamonds are spent once it is done";
}

// A payment that lifts the VIP level lifts the energy limit, and a player who was full recovers to the new limit one
// point an interval from the payment on, not all at once.
TEST_F(IbShopTest, AHigherEnergyLimitIsRecoveredFromThePaymentOn) {
  std::string table = "vip,recharge,extra_energy\n";
  for (int vip = 0; vip <= PLAYER_VIP_MAX; ++vip) table += Text(vip, ",", vip * 100, ",", vip * 5, "\n");
  files.Override("/common/activity/vip_level.csv", table);
  Login(NewSave());
  const Number full = core.Get<Me>().GetEnergyLimit(now);
  ASSERT_EQ(base().nEnergy, full);
  ASSERT_FALSE(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime);
  // Three units count 180, which is past the 100 of level 1 and short of the 200 of level 2, so
  // the limit grows by 5.
  ASSERT_TRUE(Paid({{SMALL_PACK, 3, "B1"}}));
  ASSERT_EQ(base().nVipLevel, 1);
  EXPECT_EQ(core.Get<Me>().GetEnergyLimit(now), full + 5);
  // The recovery clock was unset while energy was full and must start now; an earlier start would
  // hand out several points at once.
  EXPECT_EQ(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime, now);

  Wait({.seconds = PLAYER_ENERGY_RECOVER_INTERVAL});
  OnBoth([&](Core& side) { EXPECT_TRUE(side.Get<Me>().RecoverEnergy(now)); });
  EXPECT_EQ(base().nEnergy, full + 1);
}

TEST_F(IbShopTest, AMonthCardIsRenewedBelowSixtyDays) {
  Login();
  ASSERT_TRUE(Paid({{MONTH_CARD, 2, "B1"}}));
  // The two cards paid for already reach the sixty days. One day later the player is below them,
  // and the request passes, so the refused one has left no wait behind.
  EXPECT_FALSE(Act(action::RECHARGE, {MONTH_CARD}));
  Wait({.days = 1});
  EXPECT_TRUE(Act(action::RECHARGE, {MONTH_CARD}));
}

}  // namespace
}  // namespace perlan::core

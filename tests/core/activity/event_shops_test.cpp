/*
 * Plays the event shops as a player would and checks what a buy takes, hands over, logs and leaves
 * on show. A test enters the game, changes an event's terms, gives coupons or items, then buys
 * with the offer written as JSON. Buy and Cost yield the Spent amounts in the order money1,
 * money2, money3 (cash, diamonds, paid diamonds), or nothing on a refusal. The boutique, the
 * personal discount and the random boxes take one more step: their goods or prices come in a
 * server message, delivered by Receive. Wait and Relogin move the clock for limits by day or by
 * event.
 */
#include "activity_test.h"
#include "core/activity/activity.h"
#include "core/activity/event_goods.h"
#include "core/draw/draw.h"
#include "core/home/record.h"
#include "core/item/item.h"

namespace perlan::core {
namespace {

using namespace event_type;
using EventShopTest = ActivityTest;

TEST_F(EventShopTest, ALimitedSaleSellsEachGoodsOnce) {
  Enter();
  Change(TIME_LIMITED_BUY, R"({"whole_period": true})");
  EXPECT_FALSE(Buy(TIME_LIMITED_BUY, R"({"costume_id": 191012, "discount_item": 901})")) << "not held";
  Give(DIAMOND_COUPON, 2);
  Give(CASH_COUPON, 1);
  // The cash coupon is held by now, so only the kind of money decides: this costume is priced in
  // diamonds. Costume 191013 below is priced in cash, and there coupon 902 is taken.
  EXPECT_FALSE(Buy(TIME_LIMITED_BUY, R"({"costume_id": 191012, "discount_item": 902})")) << "a coupon for cash";
  EXPECT_FALSE(Buy(TIME_LIMITED_BUY, R"({"costume_id": 191014})")) << "not on sale here";

  EXPECT_EQ(Buy(TIME_LIMITED_BUY, R"({"costume_id": 191012, "discount_item": 901})"), (Spent{0, 80, 0}));
  EXPECT_EQ(LastLog("buy_costume"),
            Entry(R"({"costume": 191012, "money1": 0, "money2": 80, "money3": 0, "discount_item": 901})"));
  EXPECT_FALSE(Buy(TIME_LIMITED_BUY, R"({"costume_id": 191012})"));
  EXPECT_EQ(Buy(TIME_LIMITED_BUY, R"({"costume_id": 191013, "discount_item": 902})"), (Spent{500, 0, 0}));
  EXPECT_EQ(Buy(TIME_LIMITED_BUY, R"({"item_id": 6, "discount_item": 901})"), (Spent{0, 20, 0}));
  EXPECT_EQ(Held(DIAMOND_COUPON), 1) << "an item leaves the coupon alone";
  EXPECT_EQ(Buy(TIME_LIMITED_BUY, R"({"star_costume_id": 545002})"), (Spent{0, 30, 0}));
  EXPECT_EQ(LastLog("unlock_star_costume")["money2"], 30) << "logged when money was spent";
  // The baby costume is the last goods left and keeps the sale on show by itself. With
  // whole_period set, the sale hides once nothing is left to buy.
  EXPECT_TRUE(Status(TIME_LIMITED_BUY).shown);
  EXPECT_EQ(Buy(TIME_LIMITED_BUY, R"({"baby_costume_id": 719602})"), (Spent{0, 40, 0}));
  EXPECT_EQ(LastLog("unlock_baby_costume")["money2"], 40);
  EXPECT_FALSE(Status(TIME_LIMITED_BUY).shown);
  // 80 + 20 + 30 + 40 diamonds make 170; the 500 in cash for 191013 doesn't count as the day's
  // spending.
  EXPECT_EQ(SpentToday(), 170);
  EXPECT_EQ(LoggedFields("unlock_star_costume", 0),
            Json(R"({"costume": 545002, "fame": 60, "money1": 0, "money2": 30, "money3": 0})"));
}

TEST_F(EventShopTest, AShopWaitsForTheRoleToBeOldEnough) {
  Enter();
  Change(DAILY_BUY, R"({"need_register_day": 3})");
  Wait({.days = 2});
  EXPECT_FALSE(Status(DAILY_BUY).shown);
  // Two days and 22 hours are 70 hours, short of three times 24. The shop shows all the same,
  // because the age is counted in days from the creation day and not from the hour of creation.
  Wait({.hours = 22});
  EXPECT_TRUE(Status(DAILY_BUY).shown);
}

// The discount, box and rare shops wait for the role's age as well, three days from its creation day.
TEST_F(EventShopTest, TheDiscountBoxAndRareShopsWaitForTheRoleToBeOldEnough) {
  Enter();
  const std::string_view types[] = {DISCOUNT_BUY, RANDOM_BUY, RARE_COSTUME_BUY};
  for (const std::string_view type : types) Change(type, R"({"need_register_day": 3})");
  Wait({.days = 2});
  for (const std::string_view type : types) EXPECT_FALSE(Status(type).shown) << type;
  Wait({.hours = 22});
  for (const std::string_view type : types) EXPECT_TRUE(Status(type).shown) << type;
}

TEST_F(EventShopTest, TheShopsOwnLinesAreParams) {
  Enter();
  // The exchange offers in the loop draw on these two stocks without a refill, so they must cover
  // one piece of each.
  Give(LUCKY_STAR, 100);
  Give(1002, 19);
  for (const std::string_view type : {DAILY_BUY, MONEY3_BUY, DAILY_EXCHANGE, TIME_LIMITED_EXCHANGE}) {
    // Each offer is copied, so setting buy_count leaves the shop's settings untouched. Encoding it
    // back into the params proves that a line of the settings, sent as it stands, is recognised as
    // an offer of that same shop.
    for (EventGoods offer : core.Get<Activity>().GetEventSetting(type, 1)->Terms<ShopTerms>().goods) {
      offer.buy_count = 1;
      EXPECT_TRUE(Act(action::EVENT_ACTION, {*core.Get<Activity>().GetEventType(type), 1, Encode(offer)}))
          << Encode(offer);
    }
  }
}

TEST_F(EventShopTest, DailyGoodsHaveADailyLimit) {
  AllowUnreadableData();
  Enter();
  Give(DIAMOND_COUPON, 3);
  const char* const twoWithCoupons =
      R"({"daily_item_id": 601, "buy_count": 2, "discount_item": 901, "require_money3": 1})";
  // A coupon is used up for each piece, so two of the three go. The full price is 105 a piece (315
  // for three, below); two make 210, and with a fifth off that is 168.
  EXPECT_EQ(Buy(DAILY_BUY, twoWithCoupons), (Spent{0, 0, 168}));
  EXPECT_EQ(LastLog("buy_item"),
            Entry(R"({"item": 601, "count": 2, "total_count": 2, "money3": 168, "discount_item": 901})"));
  EXPECT_FALSE(Buy(DAILY_BUY, twoWithCoupons)) << "one coupon for two pieces";
  EXPECT_FALSE(Buy(DAILY_BUY, R"({"daily_item_id": 602, "buy_count": 1, "discount_item": 901})")) << "not for cash";
  EXPECT_FALSE(Buy(DAILY_BUY, R"({"daily_item_id": 601, "buy_count": 0.5})"));
  // Goods 601 has a limit of five a day and two are bought: 2 + 4 would pass it, while the three
  // below just fill it. The refused buys in between add nothing to the count.
  EXPECT_FALSE(Buy(DAILY_BUY, R"({"daily_item_id": 601, "buy_count": 4})"));
  EXPECT_EQ(Buy(DAILY_BUY, R"({"daily_item_id": 601, "buy_count": 3})"), (Spent{0, 0, 315}));
  // Each goods has its own count, so nine of 602 go through although 601 has reached its limit.
  EXPECT_EQ(Buy(DAILY_BUY, R"({"daily_item_id": 602, "buy_count": 9})"), (Spent{1800, 0, 0}));
  // A login within the same day must not reset the limit, so the count has to survive the save.
  // One hour later a new day begins, and all five can be bought again.
  Relogin({.hours = 21});
  EXPECT_FALSE(Buy(DAILY_BUY, R"({"daily_item_id": 601, "buy_count": 1})"));
  Wait({.hours = 1});
  EXPECT_TRUE(Buy(DAILY_BUY, R"({"daily_item_id": 601, "buy_count": 5})"));
  // With the clock a day back, the saved count belongs to tomorrow. It is valid on its own day
  // only, so a comparison that merely looked for an older day would wrongly keep the five.
  Relogin({.days = -1});
  EXPECT_EQ(core.Get<Activity>().GetItemDailyBuyCount(601, now), 0) << "a later day is another day";
  EXPECT_TRUE(Buy(DAILY_BUY, R"({"daily_item_id": 601, "buy_count": 5})"));
  EXPECT_EQ(core.Get<Activity>().GetItemDailyBuyCount(601, now), 5);
  // A count of zero or below is ignored: -2 must not give two pieces back to the day's limit.
  for (const int nothing : {0, -2}) {
    OnBoth([&](Core& side) { side.Get<Activity>().UpdateDailyBuyItem(601, nothing, now); });
    EXPECT_EQ(core.Get<Activity>().GetItemDailyBuyCount(601, now), 5) << nothing;
  }
}

// Held over its whole period, the daily shop shows while some piece is left to buy today.
TEST_F(EventShopTest, AWholePeriodDailyShopShowsWhileAPieceIsLeftToday) {
  Enter();
  // item2_limit_count brings the limit of goods 602 down to one, so a single buy uses it up. Goods
  // 601 ends at its five and goods 301 at three, bought as 2 + 1.
  Change(DAILY_BUY, R"({"whole_period": true, "item2_limit_count": 1})");
  ASSERT_TRUE(Buy(DAILY_BUY, R"({"daily_item_id": 601, "buy_count": 5})"));
  ASSERT_TRUE(Buy(DAILY_BUY, R"({"daily_item_id": 602, "buy_count": 1})"));
  ASSERT_EQ(Buy(DAILY_BUY, R"({"daily_item_id": 301, "buy_count": 2})"), (Spent{0, 16, 0})) << "8 diamonds a piece";
  EXPECT_TRUE(Status(DAILY_BUY).shown) << "one piece is left";
  ASSERT_TRUE(Buy(DAILY_BUY, R"({"daily_item_id": 301, "buy_count": 1})"));
  EXPECT_FALSE(Status(DAILY_BUY).shown);
  // The limits start afresh with the next day, so the shop comes back without any change to the
  // event.
  Wait({.days = 1});
  EXPECT_TRUE(Status(DAILY_BUY).shown);
}

TEST_F(EventShopTest, ThePaidDiamondShopLimitsItemsOverTheWholeEvent) {
  Enter();
  Change(MONEY3_BUY, R"({"whole_period": true, "star_costume1_id": 545002})");
  Give(DIAMOND_COUPON, 2);
  EXPECT_EQ(Buy(MONEY3_BUY, R"({"money3_item_id": 252, "buy_count": 2, "discount_item": 901})"), (Spent{0, 0, 30}));
  EXPECT_EQ(LastLog("buy_item"), Entry(R"({"item": 252, "count": 2, "total_count": 2, "money3": 30})"))
      << "the coupon is not applied to items";
  // The two pieces still count after three days and a new login, where a daily limit would have
  // started again from 0. Two more would pass the limit of three; one more just reaches it.
  Relogin({.days = 3});
  EXPECT_FALSE(Buy(MONEY3_BUY, R"({"money3_item_id": 252, "buy_count": 2})"));
  EXPECT_EQ(Buy(MONEY3_BUY, R"({"money3_item_id": 252})"), (Spent{0, 0, 15}));
  EXPECT_EQ(LastLog("buy_item"), Entry(R"({"item": 252, "count": 1, "total_count": 3, "money3": 15})"));
  EXPECT_EQ(Held(252), 3);
  EXPECT_EQ(Buy(MONEY3_BUY, R"({"star_costume_id": 545002})"), (Spent{0, 0, 50}));
  EXPECT_FALSE(Buy(MONEY3_BUY, R"({"star_costume_id": 545002})")) << "owned";
  // The limited sale logs fame 60 for this same costume and this shop logs 9, so the fame can't be
  // taken from one place for both.
  EXPECT_EQ(LoggedFields("unlock_star_costume"),
            Json(R"({"costume": 545002, "fame": 9, "money1": 0, "money2": 0, "money3": 50})"))
      << "the fame of the costume's own row";
  EXPECT_EQ(Buy(MONEY3_BUY, R"({"costume_id": 191019, "discount_item": 901})"), (Spent{0, 0, 160}));
  EXPECT_EQ(LoggedFields("buy_costume"),
            Json(R"({"costume": 191019, "discount_item": 901, "money1": 0, "money2": 0, "money3": 160})"))
      << "only a star's costume logs its fame";
  // Two coupons were given and only the costume used one. The coupon named in the buy of goods 252
  // was ignored: it neither lowered the price nor was it taken, and the buy was not refused for
  // it.
  EXPECT_EQ(Held(DIAMOND_COUPON), 1);
  // Unlike the baby costume in the limited sale, a star's costume that is still left doesn't keep
  // this shop on show.
  EXPECT_FALSE(Status(MONEY3_BUY).shown) << "only a star's costume is left";
}

TEST_F(EventShopTest, CollectedItemsBuyTheCheapestRewardFirst) {
  Enter();
  EXPECT_FALSE(Do(COLLECT_EXCHANGE));
  // The cheapest reward costs 10, so 25 stars become 15, which is too few for the next one at 20.
  Give(LUCKY_STAR, 25);
  EXPECT_EQ(Status(COLLECT_EXCHANGE).hint, 1);
  EXPECT_TRUE(Do(COLLECT_EXCHANGE));
  EXPECT_EQ(Held(1004), 1);
  EXPECT_FALSE(Do(COLLECT_EXCHANGE)) << "15 of 20";
  // Owning the reward at 20 takes it out of the order. With 15 + 16 = 31 stars the exchange
  // therefore passes it over and takes the costume at 30, which leaves 1.
  OnBoth([](Core& side) { GrantGoods(side, {GoodsKind::BabyCostume, 715601}); });
  Give(LUCKY_STAR, 16);
  EXPECT_TRUE(Do(COLLECT_EXCHANGE));
  EXPECT_TRUE(Owns(191010));
  EXPECT_EQ(Held(LUCKY_STAR), 1);
}

// Items that just reach a reward's price buy it, down to the last one.
TEST_F(EventShopTest, CollectedItemsThatJustReachARewardBuyIt) {
  Enter();
  Give(LUCKY_STAR, 9);
  EXPECT_EQ(Status(COLLECT_EXCHANGE).hint, 0);
  EXPECT_FALSE(Do(COLLECT_EXCHANGE));
  Give(LUCKY_STAR, 1);
  EXPECT_EQ(Status(COLLECT_EXCHANGE).hint, 1);
  EXPECT_TRUE(Do(COLLECT_EXCHANGE));
  EXPECT_EQ(Held(1004), 1);
  EXPECT_EQ(Held(LUCKY_STAR), 0);
}

TEST_F(EventShopTest, ExchangesTakeTheEventsOwnCounts) {
  Enter();
  Give(1002, 5);
  // The price comes from the event's settings: six pieces are needed, whatever require_count the
  // request claims. Trusting the request would sell the costume for one.
  EXPECT_FALSE(Do(TIME_LIMITED_EXCHANGE, R"({"costume_id": 191016, "require_count": 1})"));
  Give(1002, 1);
  EXPECT_TRUE(Do(TIME_LIMITED_EXCHANGE, R"({"costume_id": 191016, "require_count": 1})"));
  EXPECT_EQ(Held(1002), 0);

  std::vector<std::tuple<int, Number, Number>> energyOffers;
  for (const EventGoods& offer : core.Get<Activity>().GetEventSetting(DAILY_EXCHANGE, 1)->Terms<ShopTerms>().goods) {
    if (offer.kind == OfferKind::Energy) energyOffers.emplace_back(offer.goods.id, offer.energy, offer.require_count);
  }
  EXPECT_EQ(energyOffers, (std::vector<std::tuple<int, Number, Number>>{{1700110, 10, 2}, {1700111, 30, 5}}))
      << "each slot of energy shows its own picture";

  Give(LUCKY_STAR, 30);
  const Number energy = base().nEnergy;
  // An energy offer is taken once a day and as a whole: buy_count 5 still gives 30 energy, not
  // 150, and costs 5 stars.
  EXPECT_TRUE(Do(DAILY_EXCHANGE, R"({"energy": 30, "buy_count": 5})"));
  EXPECT_EQ(base().nEnergy, energy + 30);
  EXPECT_FALSE(Do(DAILY_EXCHANGE, R"({"energy": 30})"));
  const int held = Held(2);
  EXPECT_TRUE(Do(DAILY_EXCHANGE, R"({"item_id": 2, "buy_count": 2})"));
  // The count so far is tested before the buy and the new pieces aren't added to it first. Two
  // pieces are below the limit, so five more go through; at seven even a single one is refused.
  EXPECT_TRUE(Do(DAILY_EXCHANGE, R"({"item_id": 2, "buy_count": 5})")) << "the limit looks only at the count so far";
  // The stars add up as 30 - 5 for the energy - 2 * 7 for the pieces = 11, which is the
  // total_count logged.
  EXPECT_EQ(LastLog("use_item"), Entry(R"({"item": 1001, "open_count": 2, "total_count": 11, "money1": 0, "money2": 0,
                                           "reward_item": 2, "reward_count": 5})"));
  EXPECT_EQ(Held(2) - held, 7);
  EXPECT_FALSE(Do(DAILY_EXCHANGE, R"({"item_id": 2, "buy_count": 1})"));
  Wait({.days = 1});
  // The new day has lifted the limit, so it is the stars that fall short: six pieces cost 12. The
  // energy at 5 is still within reach.
  EXPECT_FALSE(Do(DAILY_EXCHANGE, R"({"item_id": 2, "buy_count": 6})")) << "11 of 12";
  EXPECT_TRUE(Do(DAILY_EXCHANGE, R"({"energy": 30})"));
}

// A coupon serves a price only when it supports each kind of money the price asks: cash, or diamonds.
TEST_F(EventShopTest, ACouponServesAPriceOnlyInTheMoneyItSupports) {
  // The extra coupon has to be in the file before Start, which reads the settings.
  files.AppendTo("/common/item/activity_coupon.csv",
                 "9920,15,付费钻石券,,item_901,3,,,,,,,,2025-01-01,2035-12-31,2035-12-31,,,1,1,,,8\n");
  Start();
  const ItemSetting& paidOnly = *core.Get<Item>().GetItemSetting(9920);
  const ItemSetting& cashOnly = *core.Get<Item>().GetItemSetting(CASH_COUPON);
  const ItemSetting& diamonds = *core.Get<Item>().GetItemSetting(DIAMOND_COUPON);
  // A price that asks for no money demands nothing of a coupon, so it is served. Where two moneys
  // are asked, one without support is enough to refuse: the diamond coupon serves 10 diamonds, but
  // not 10 in cash and 10 diamonds together.
  const std::tuple<const ItemSetting*, Price, bool> cases[] = {
      {&paidOnly, {.diamonds = 10}, false},
      {&paidOnly, {.cash = 10}, false},
      {&paidOnly, {}, true},
      {&cashOnly, {.cash = 10}, true},
      {&cashOnly, {.diamonds = 10}, false},
      {&diamonds, {.diamonds = 10}, true},
      {&diamonds, {.cash = 10, .diamonds = 10}, false},
  };
  for (const auto& [coupon, price, serves] : cases)
    EXPECT_EQ(CouponServes(*coupon, price), serves) << coupon->id << ": " << price.cash << ", " << price.diamonds;
}

TEST_F(EventShopTest, TheBoutiqueIsFilledByPeriodOrForAFee) {
  Login();
  EXPECT_FALSE(Act(action::GET_BOUTIQUE_ITEM)) << "no boutique event yet";
  Change(BOUTIQUE, "{}");
  // A renewal for a fee replaces a list, so it is refused while none has come. The first list is
  // asked for with GET_BOUTIQUE_ITEM.
  EXPECT_FALSE(Act(action::REFRESH_BOUTIQUE_ITEM));
  EXPECT_TRUE(Act(action::GET_BOUTIQUE_ITEM));
  // This list is spelled out field by field, which also pins the names used in the message; the
  // later ones are built from BoutiqueRecord.
  ReceiveRaw("get_boutique_item",
             Record{{"tbLastTime", Encode(now)},
                    {"tbList", Json(R"([{"nItemId": 3, "bSoldOut": false}, {"nItemId": 2, "bSoldOut": true}])")}});
  EXPECT_FALSE(Act(action::GET_BOUTIQUE_ITEM));

  EXPECT_FALSE(Buy(BOUTIQUE, "2")) << "sold out";
  EXPECT_EQ(Buy(BOUTIQUE, "3"), (Spent{300, 5, 0}));
  EXPECT_EQ(Held(3), 5);
  EXPECT_EQ(LoggedFields("buy_item"),
            Json(R"({"count": 5, "item": 3, "money1": 300, "money2": 5, "money3": 0, "total_count": 5})"))
      << "the row's five";
  EXPECT_FALSE(Buy(BOUTIQUE, "3"));
  EXPECT_FALSE(Buy(BOUTIQUE, "1")) << "not on the list";
  const Number diamonds = base().Diamonds();
  // Leaves exactly 19 diamonds, one short of the fee of 20. CostMoney runs on both sides so that
  // client and server hold the same purse.
  OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Me>().CostMoney(0, diamonds - 19)); });
  EXPECT_FALSE(Act(action::REFRESH_BOUTIQUE_ITEM)) << "19 diamonds";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(20); });
  EXPECT_EQ(Cost([&] { return Act(action::REFRESH_BOUTIQUE_ITEM); }), (Spent{0, 20, 0}));
  // Only the 5 diamonds paid for goods count as spending; neither the renewal's fee of 20 nor the
  // diamonds taken by CostMoney are in it.
  EXPECT_EQ(SpentToday(), 5);

  // One second before the four hours are up the list still stands, and at four hours exactly a new
  // one may be asked for.
  Relogin({.hours = 4, .seconds = -1});
  EXPECT_FALSE(Act(action::GET_BOUTIQUE_ITEM));
  Wait({.seconds = 1});
  EXPECT_FALSE(Buy(BOUTIQUE, "2"));
  EXPECT_TRUE(Act(action::GET_BOUTIQUE_ITEM));
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {{99999, false}}});
  EXPECT_TRUE(Act(action::GET_BOUTIQUE_ITEM)) << "an offer has left the settings";
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {}});
  EXPECT_TRUE(Act(action::GET_BOUTIQUE_ITEM)) << "an empty list is filled anew at once";
}

// An offer needs a price in cash or diamonds: a price of 1 in either is enough, and one of neither is not sold; the
// price is paid in full or the offer stays.
TEST_F(EventShopTest, TheBoutiqueSellsOnlyWhatHasAPrice) {
  // Goods 1 costs nothing, goods 2 one diamond and goods 3 one in cash; an empty price cell counts
  // as 0.
  files.Override("/common/activity/boutique_item.csv",
                 "item_id,item_count,cost_money1,cost_money2,chance\n1,1,0,0,30\n2,1,,1,20\n3,1,1,,20\n");
  Login(RichSave(R"({"base": {"money1": 0, "money2": 0, "money3": 0}})"));
  Change(BOUTIQUE, "{}");
  ASSERT_TRUE(Act(action::GET_BOUTIQUE_ITEM));
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {{1, false}, {2, false}, {3, false}}});
  EXPECT_FALSE(Buy(BOUTIQUE, "1"));
  EXPECT_EQ(Held(1), 0);
  EXPECT_FALSE(Buy(BOUTIQUE, "2")) << "a diamond short";
  EXPECT_FALSE(Buy(BOUTIQUE, "3")) << "a coin short";
  OnBoth([](Core& side) {
    side.Get<Me>().AddMoney1(1);
    side.Get<Me>().AddMoney2(1);
  });
  EXPECT_EQ(Buy(BOUTIQUE, "2"), (Spent{0, 1, 0}));
  EXPECT_EQ(Buy(BOUTIQUE, "3"), (Spent{1, 0, 0}));
  EXPECT_EQ(Held(3), 1);
}

// The roll's rules are the pairs of a discount above 0 and at most 1 with a chance above 0; others are skipped.
TEST_F(EventShopTest, TheDiscountRulesKeepOnlyWholeSoundPairs) {
  Enter();
  // 0.8 has no chance, 0 and 1.5 lie outside the range, 0.9 has a chance of 0 and x is no number.
  // A bad pair drops only itself: 0.7 at the very end is still read, and the order is kept.
  Change(DISCOUNT_BUY, R"({"discount_rule": "0.5:10;0.8;1:2;0:3;1.5:4;0.9:0;x:5;0.7:1"})");
  std::vector<std::pair<Number, Number>> rules;
  for (const auto& rule : core.Get<Activity>().GetEventSetting(DISCOUNT_BUY, 1)->Terms<ShopTerms>().rules)
    rules.emplace_back(rule.discount, rule.chance);
  EXPECT_EQ(rules, (std::vector<std::pair<Number, Number>>{{0.5, 10}, {1, 2}, {0.7, 1}}));
}

TEST_F(EventShopTest, APersonalDiscountIsRolledOnce) {
  Enter();
  EXPECT_TRUE(Act(action::GET_DISCOUNT_BUY, {1, {}}));
  EXPECT_FALSE(Act(action::GET_DISCOUNT_BUY, {1, {}})) << "pending";
  EXPECT_FALSE(Buy(DISCOUNT_BUY, R"({"costume_id": 191014})")) << "its price is not known yet";
  Receive(message::GET_DISCOUNT_BUY, {1, 0.55});
  EXPECT_FALSE(Act(action::GET_DISCOUNT_BUY, {1, {}}));
  // As a double, 0.55 * 100 comes out slightly above 55, and the price is rounded up, hence 56.
  // Rounding to the nearest would give 55 and break this.
  EXPECT_EQ(Buy(DISCOUNT_BUY, R"({"costume_id": 191014})"), (Spent{0, 56, 0})) << "0.55 of 100";
  // With money3 set, the price is paid in paid diamonds. The roll received before still holds
  // after the change of terms, so no new request is needed.
  Change(DISCOUNT_BUY, R"({"money3": 1, "item2_id": 4})");
  EXPECT_EQ(Buy(DISCOUNT_BUY, R"({"item_id": 252})"), (Spent{0, 0, 12}));
  EXPECT_FALSE(Buy(DISCOUNT_BUY, R"({"item_id": 252})"));
  EXPECT_FALSE(Buy(DISCOUNT_BUY, R"({"item_id": 4})")) << "not buyable";
}

// The server fills the list anew as it answers a paid renewal. A buy that crossed that answer on the link would take
// goods 3 here from the list as it was, cash and all, and be refused there by the new list, which doesn't hold it.
TEST_F(EventShopTest, ABoutiqueBuyWaitsForTheNewListOnItsWay) {
  Login();
  Change(BOUTIQUE, "{}");
  ASSERT_TRUE(Act(action::GET_BOUTIQUE_ITEM));
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {{3, false}, {2, false}}});
  ASSERT_TRUE(Act(action::REFRESH_BOUTIQUE_ITEM));
  ASSERT_TRUE(Act(action::REFRESH_BOUTIQUE_ITEM)) << "a second renewal before the first came";
  const Value first = Encode(std::optional(BoutiqueRecord{now, {{2, false}}}));
  const Value second = Encode(std::optional(BoutiqueRecord{now, {{3, false}}}));
  // The server's side takes both answers first while the client has seen neither, which is the
  // moment when a buy could cross them.
  server.Sync2Client(message::REFRESH_BOUTIQUE_ITEM.name, first);
  server.Sync2Client(message::REFRESH_BOUTIQUE_ITEM.name, second);

  EXPECT_FALSE(Buy(BOUTIQUE, "3")) << "the new list is on its way";
  core.Sync2Client(message::REFRESH_BOUTIQUE_ITEM.name, first);
  // Goods 2 is on the list just received, yet the buy waits: two renewals were sent and one answer
  // is still due. A simple flag cleared by the first answer would let this buy through.
  EXPECT_FALSE(Buy(BOUTIQUE, "2")) << "and another after it";
  core.Sync2Client(message::REFRESH_BOUTIQUE_ITEM.name, second);
  EXPECT_FALSE(Buy(BOUTIQUE, "2"));
  EXPECT_EQ(Buy(BOUTIQUE, "3"), (Spent{300, 5, 0}));
}

TEST_F(EventShopTest, RareGoodsAreCheaperWithTheHome) {
  Enter();
  EXPECT_EQ(Buy(RARE_COSTUME_BUY, R"({"item_id": 501})"), (Spent{0, 15, 0}));
  OnBoth([](Core& side) { side.Get<Me>().SetHomeInfo(22, {.nHomeId = 22}); });
  EXPECT_EQ(Buy(RARE_COSTUME_BUY, R"({"costume_id": 191015})"), (Spent{1000, 100, 0}));
  OnBoth([](Core& side) { side.Get<Me>().RemoveHomeInfo(22); });
}

// Goods that the purse can't pay for are not handed over.
TEST_F(EventShopTest, ADiscountedOrRareBuyThatCantBePaidGivesNothing) {
  // 999 in cash is one short of the rare costume's price, and 10 diamonds are far from the 56 of
  // the discounted one.
  Enter(R"({"base": {"money1": 999, "money2": 10, "money3": 0}})");
  ASSERT_TRUE(Act(action::GET_DISCOUNT_BUY, {1, {}}));
  Receive(message::GET_DISCOUNT_BUY, {1, 0.55});
  EXPECT_FALSE(Buy(DISCOUNT_BUY, R"({"costume_id": 191014})")) << "56 diamonds";
  EXPECT_FALSE(Buy(RARE_COSTUME_BUY, R"({"costume_id": 191015})")) << "1000 in cash";
  // A refusal must come before any effect: no costume, no log entry and no news may remain.
  EXPECT_FALSE(Owns(191014) || Owns(191015));
  EXPECT_TRUE(Logged("buy_costume").empty());
  EXPECT_TRUE(core.Get<Me>().GetNews().empty());
}

// The home's discount applies to the rare buy that the events hold; an event no longer held is priced in full.
TEST_F(EventShopTest, ARareBuyNoLongerHeldHasNoDiscount) {
  Enter();
  OnBoth([](Core& side) { side.Get<Me>().SetHomeInfo(22, {.nHomeId = 22}); });
  // The discount is a factor on the price, so below 1 is cheaper and exactly 1 is the full price.
  EXPECT_LT(core.Get<Activity>().GetRareBuyDiscount(1), 1);
  EXPECT_EQ(core.Get<Activity>().GetRareBuyDiscount(999), 1);
}

TEST_F(EventShopTest, RandomBoxesAreFreeAtFirstAndRefundedOnFailure) {
  Enter(R"({"base": {"money2": 10}})");
  // A refused box yields nothing, while a free one yields Spent{} with three zeros; the checks
  // below rely on that difference.
  const auto open = [&](int index) { return Cost([&] { return Act(action::RANDOM_BUY, {1, index}); }); };
  EXPECT_EQ(Status(RANDOM_BUY).hint, 1);
  EXPECT_FALSE(Do(RANDOM_BUY, R"({"costume_id": 190004})")) << "boxes open by their own action only";
  EXPECT_FALSE(open(0));
  EXPECT_FALSE(open(4));
  EXPECT_EQ(open(2), Spent{});
  EXPECT_FALSE(open(3)) << "pending";
  Pick(Receive(message::RANDOM_BUY,
               {MSG_STATUS_SUCCESS, 1, 2, {.item_id = DRINK, .item_count = 3, .init_id = 102}, now}));
  EXPECT_EQ(Held(DRINK), 3);
  EXPECT_EQ(core.Get<Draw>().GetRandomBuy(1, 2), 102);
  EXPECT_FALSE(open(2));

  // A box costs 30 here: the 10 diamonds go first and paid diamonds make up the other 20.
  EXPECT_EQ(open(1), (Spent{0, 10, 20}));
  Pick(Receive(message::RANDOM_BUY, {MSG_STATUS_ERROR}));
  EXPECT_EQ(SpentToday(), 0);
  // The same split as before shows that the refund went back to the purses it came from. Had all
  // 30 returned as one kind, this would differ.
  EXPECT_EQ(open(1), (Spent{0, 10, 20}));
  Pick(Receive(message::RANDOM_BUY, {MSG_STATUS_SUCCESS, 1, 1, {.costume_id = 190004, .init_id = 1}, now}));
  EXPECT_EQ(LastLog("random_buy"), Entry(R"({"costume": 190004, "money2": 10, "money3": 20})"));
  EXPECT_EQ(SpentToday(), 30);
  EXPECT_EQ(LoggedFields("random_buy", 0), Json(R"({"item_count": 3, "item_id": 301, "money2": 0, "money3": 0})"));
  // The second entry is already the box that succeeded, so the failed opening left no log.
  EXPECT_EQ(LoggedFields("random_buy", 1), Json(R"({"costume": 190004, "money2": 10, "money3": 20})"));
}

}  // namespace
}  // namespace perlan::core

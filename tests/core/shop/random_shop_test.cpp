#include "core/activity/duty.h"
#include "core/money_history/money_history.h"
#include "core/shop/shop.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

class RandomShopTest : public GoodsTest {
 protected:
  // Its period began two hours ago. Slot 2 is a hairstyle, two left; slot 3 five red dyes for 8 diamonds, three left.
  void LoginWithShop() { Login(Patched(RichSave(), Record{{"random_shop", TestJson("saves/random_shop.json")}})); }

  // The answer carries the record as the request left it.
  std::optional<Spent> Ask(const RandomShopRequest& request) {
    const std::optional<Spent> spent = Pay(action::RANDOM_SHOP, request);
    if (!spent) return spent;
    EXPECT_FALSE(Act(action::RANDOM_SHOP, request)) << "while waiting";
    Receive(message::RANDOM_SHOP, {request.ntype, *server.Get<Shop>().GetRandomShopInfo()});
    return spent;
  }

  std::optional<Spent> Buy(int slot, int bundles) {
    return Ask({RANDOM_SHOP_BUY, slot, RandomShopGoods{.item_count = 999, .money1 = 0, .buy_count = bundles}});
  }

  Number PeriodAge() const { return Zone8Stamp::Of(now).SecondsSince(core.Get<Shop>().GetRandomShopTimeSpan(now)); }
};

TEST_F(RandomShopTest, ANewShopStartsOnTheMorningsGrid) {
  Login();
  EXPECT_FALSE(Ask({.ntype = RANDOM_SHOP_REFRESH, .nDiamond = 10}));
  Wait({.hours = 5});
  EXPECT_EQ(PeriodAge(), 3600) << "15:00 in UTC+8";
  Wait({.hours = 12});
  EXPECT_EQ(PeriodAge(), -5 * 3600) << "03:00 in UTC+8";

  ASSERT_TRUE(Act(action::RANDOM_SHOP, {RANDOM_SHOP_INIT}));
  const Zone8Stamp start = server.Get<Shop>().GetRandomShopTimeSpan(now);
  Receive(message::RANDOM_SHOP,
          {RANDOM_SHOP_INIT, RandomShopRecord{0, server.Get<Shop>().GetRandomShopSellItems(), start, start}});
  EXPECT_FALSE(Act(action::RANDOM_SHOP, {RANDOM_SHOP_INIT}));
}

TEST_F(RandomShopTest, ADrawHasTwoDifferentGoodsOfEachType) {
  Login();
  for (int draw = 0; draw < 20; ++draw) {
    std::map<int, std::set<int>> byType;
    for (const RandomShopGoods& goods : core.Get<Shop>().GetRandomShopSellItems()) {
      byType[goods.type].insert(goods.costume ? *goods.costume : goods.item_id.value());
    }
    for (int type = 1; type <= 3; ++type) EXPECT_EQ(byType[type].size(), 2u);
  }
}

TEST_F(RandomShopTest, TheStoredSlotDecidesPriceAndLimit) {
  LoginWithShop();
  for (const int bundles : {0, -1, 4}) EXPECT_FALSE(Buy(3, bundles));
  EXPECT_FALSE(Buy(7, 1));
  EXPECT_EQ(Buy(3, 3), Bound(24));
  EXPECT_EQ(Held(2101), 15);
  EXPECT_FALSE(Buy(3, 1));

  EXPECT_FALSE(Buy(2, 2)) << "a costume comes singly";
  EXPECT_EQ(Buy(2, 1), Cash(2000));
  EXPECT_EQ(Buy(2, 1), Cash(2000));
  EXPECT_EQ(core.Get<Shop>().GetSampleCopies(340005), 2);
  EXPECT_EQ(
      LoggedFields("random_shop", 0),
      Json(R"({"dailyMoneyRefreshs": 1, "item_count": 3, "item_id": 2101, "money1": 0, "money2": 24, "money3": 0})"));
  EXPECT_EQ(
      LoggedFields("random_shop", 1),
      Json(
          R"({"costume": 340005, "dailyMoneyRefreshs": 1, "item_count": 1, "money1": 2000, "money2": 0, "money3": 0})"));
}

// A costume bought again comes as its duplicate and still brings its fame (8 for this one, which makes no news).
TEST_F(RandomShopTest, ACostumeBoughtAgainStillBringsItsFame) {
  constexpr std::string_view DUPLICATES = "/common/item/stuff_costume.csv";
  std::string duplicates = files.GetSetting(DUPLICATES).value();
  duplicates.replace(duplicates.find(",340005,"), 8, ",340003,");  // item 802 stands for it
  files.Override(DUPLICATES, duplicates);
  Login(Patched(RichSave(), Json(R"({"random_shop": {"sellItems": [{"type": 1, "chance": 5, "costume": 340003,
      "money1": 800, "single_limit_count": 2}], "timeSpan": {"week": 2922, "msec": 288000000}}})")));
  const Number fame = base().nFame;
  for (const int bought : {1, 2}) {
    ASSERT_EQ(Buy(1, 1), Cash(800)) << bought;
    EXPECT_EQ(base().nFame, fame + 8 * bought) << bought;
  }
  EXPECT_EQ(Held(802), 1);
}

TEST_F(RandomShopTest, GoodsOneShortOfTheirPriceAreRefused) {
  Login(Patched(RichSave(R"({"base": {"money1": 1999, "money2": 7, "money3": 0}})"),
                Record{{"random_shop", TestJson("saves/random_shop.json")}}));
  EXPECT_FALSE(Buy(3, 1));
  EXPECT_FALSE(Buy(2, 1));
  OnBoth([](Core& side) {
    side.Get<Me>().AddMoney1(1);
    side.Get<Me>().AddMoney2(1);
  });
  EXPECT_EQ(Buy(3, 1), Bound(8));
  EXPECT_EQ(Buy(2, 1), Cash(2000));
}

TEST_F(RandomShopTest, ARefreshLeavesTheGridAndACatchUpKeepsIt) {
  LoginWithShop();
  Wait({.hours = 4, .seconds = -1});
  EXPECT_FALSE(Ask({.ntype = RANDOM_SHOP_REFRESH, .vFresh = true}));
  EXPECT_FALSE(Ask({RANDOM_SHOP_OPEN_REFRESH}));
  Wait({.hours = 7, .seconds = 1});
  EXPECT_TRUE(Ask({RANDOM_SHOP_OPEN_REFRESH}));
  EXPECT_EQ(PeriodAge(), 3600);
  EXPECT_TRUE(Ask({RANDOM_SHOP_SELF_REFRESH}));
  EXPECT_FALSE(Ask({RANDOM_SHOP_SELF_REFRESH}));

  EXPECT_FALSE(Ask({.ntype = RANDOM_SHOP_REFRESH, .vTicket = true}));
  EXPECT_FALSE(Ask({.ntype = RANDOM_SHOP_REFRESH, .nDiamond = 20}));
  EXPECT_EQ(Ask({.ntype = RANDOM_SHOP_REFRESH, .nDiamond = 10}), Bound(10));
  EXPECT_EQ(PeriodAge(), 0);
  EXPECT_EQ(LoggedFields("random_shop", 0),
            Json(R"({"dailyMoneyRefreshs": 2, "diamond": 10, "money1": 0, "money2": 10, "money3": 0})"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 0);
  Give(RandomShopTicket);
  EXPECT_TRUE(Ask({.ntype = RANDOM_SHOP_REFRESH, .vTicket = true}));
  EXPECT_EQ(core.Get<Shop>().GetLeftRefreshItemCount(), 0);
  EXPECT_EQ(core.Get<Shop>().GetLeftRefreshItemPic(), "image/ui/item/item_1010492_size_3");
  EXPECT_EQ(LoggedFields("random_shop", 1), Json(R"({"dailyMoneyRefreshs": 2, "ticket": true})"));
}

// A kind of request that the shop doesn't know checks and changes nothing, and holds up no other request.
TEST_F(RandomShopTest, AnUnknownKindOfRequestChangesNothing) {
  LoginWithShop();
  const Value before = Save();
  for (const int kind : {0, 6, 99}) {
    EXPECT_TRUE(ActRaw("random_shop", Record{{"ntype", kind}, {"nDiamond", 10}})) << kind;
  }
  EXPECT_EQ(Save(), before);
  EXPECT_TRUE(Logged("random_shop").empty());
  EXPECT_EQ(Buy(3, 1), Bound(8)) << "no request waits";
}

// The server's word on the shop stands whatever kind its answer names; an answer of a kind that no request has clears
// no request's wait.
TEST_F(RandomShopTest, AnAnswerOfAnUnknownKindStillReplacesTheShop) {
  LoginWithShop();
  RandomShopRecord shop = *server.Get<Shop>().GetRandomShopInfo();
  shop.nDailyMoneyRefreshs = 7;
  const RandomShopRequest buy{RANDOM_SHOP_BUY, 3, RandomShopGoods{.item_count = 999, .money1 = 0, .buy_count = 1}};
  ASSERT_TRUE(Act(action::RANDOM_SHOP, buy));
  EXPECT_TRUE(Receive(message::RANDOM_SHOP, {static_cast<RandomShopType>(6), shop}));
  EXPECT_EQ(core.Get<Shop>().GetRandomShopInfo()->nDailyMoneyRefreshs, 7);
  EXPECT_FALSE(Act(action::RANDOM_SHOP, buy)) << "the purchase still waits for its answer";
}

TEST_F(RandomShopTest, SettingsWithoutTheRefreshTicketShowNoPictureOfIt) {
  constexpr std::string_view STUFF = "/common/item/stuff_item.csv";
  std::string stuff = files.GetSetting(STUFF).value();
  const std::size_t row = stuff.find("\n1010492,");
  ASSERT_NE(row, std::string::npos);
  stuff.erase(row, stuff.find('\n', row + 1) - row);
  files.Override(STUFF, stuff);
  LoginWithShop();
  EXPECT_FALSE(core.Get<Shop>().GetLeftRefreshItemCount());
  EXPECT_THAT([&] { core.Get<Shop>().GetLeftRefreshItemPic(); },
              testing::ThrowsMessage<Error>(testing::StrEq("the refresh ticket is no item")));
}

// The server draws the goods anew as it answers a refresh of any kind. A buy that crossed that answer on the link
// would pay here for what a slot held before and there for what it holds after: here 150 cash for slot 5's fifteen
// bottles, there 4 diamonds for the goods that the new draw put in slot 5.
TEST_F(RandomShopTest, ABuyWaitsForTheNewDrawOfARefreshOnItsWay) {
  for (const RandomShopRequest& refresh :
       {RandomShopRequest{.ntype = RANDOM_SHOP_REFRESH, .vFresh = true}, RandomShopRequest{RANDOM_SHOP_OPEN_REFRESH},
        RandomShopRequest{RANDOM_SHOP_SELF_REFRESH}}) {
    SCOPED_TRACE(Text("refresh of type ", refresh.ntype));
    LoginWithShop();
    Wait({.hours = 4});
    ASSERT_TRUE(Act(action::RANDOM_SHOP, refresh));
    RandomShopRecord drawn = *server.Get<Shop>().GetRandomShopInfo();
    drawn.tbSellItems[4] = drawn.tbSellItems[5];
    const Value answer = Encode(RandomShopAnswer{refresh.ntype, drawn});
    server.Sync2Client(message::RANDOM_SHOP.name, answer);

    const Number cashSpent = core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_USE_MONEY1);
    EXPECT_FALSE(Buy(5, 1)) << "the new draw is on its way";
    core.Sync2Client(message::RANDOM_SHOP.name, answer);
    EXPECT_EQ(Buy(5, 1), Bound(4));
    EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_USE_MONEY1), cashSpent);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::core

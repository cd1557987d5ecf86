/*
 * Checks buying homes and furniture, switching styles, and the home shared with a bestie. A
 * purchase for her own homes is settled by the act, while one for the shared home is paid at once,
 * stays open, and is completed or refunded by the server's answer, whose reward the test then
 * picks up. State that a test sets directly goes through OnBoth, so that both sides keep judging
 * from equal records.
 */
#include "core/home/home.h"

#include "core/achievement/record.h"
#include "core/bestie/constants.h"
#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;

constexpr int VILLA = 4;  // from rank 5, with rooms 5 and 14
constexpr int NURSERY = 14;
constexpr int COTTAGE = 35;  // only for cash

class HomeTest : public RulesTest {
 protected:
  std::vector<int> Owned() const { return Keys(core.Get<Me>().GetHomeInfo()); }
  // The home must be hers and furnished, since at(0) throws on an empty list. The first style of
  // the result is the one shown.
  std::vector<int> Styles(int home) const { return core.Get<Me>().GetHomeInfo(home)->tbFurniture.at(0).tbStyle; }
};

TEST_F(HomeTest, AHomeComesWithItsRoomsAndPoolsTheirDecoration) {
  files.AppendTo("/common/bee/bee_scene.csv",
                 "la_home,la_home_hold,,image/ui/party/scene_2_icon,image/ui/party/scene_2");
  files.AppendTo("/common/achievement/achievement.csv", "9940,1,home,2,4,,,别墅,拥有别墅,achieve_home,,,,200,,,5,,,\n");
  Login(RichSave(R"({"base": {"fame": 2000}})"));
  const std::vector<HomeOrder> refused{{NURSERY}, {COTTAGE, HOME_MONEY2_BUY}, {8, HOME_MONEY2_BUY}, {999}};
  for (const HomeOrder& order : refused) EXPECT_FALSE(Act(action::BUY_HOME, order)) << order.id;
  EXPECT_FALSE(Act(action::BUY_FURNITURE, {VILLA, 1, 1}));
  ASSERT_TRUE(Act(action::BUY_HOME, {VILLA, HOME_MONEY2_BUY}));
  EXPECT_FALSE(Act(action::BUY_HOME, {VILLA, HOME_MONEY1_BUY}));
  EXPECT_THAT(Owned(), ElementsAre(VILLA, 5, NURSERY));
  ASSERT_TRUE(core.Get<Me>().GetAchievement(9940));
  EXPECT_EQ(core.Get<Me>().GetAchievement(9940)->nPoint, 1) << "a home counts once";
  EXPECT_EQ(core.Get<Home>().GetHighestHome(), VILLA);
  // Asking for a room gives its whole group, the rooms first and the villa last.
  EXPECT_THAT(core.Get<Home>().GetRelationList(NURSERY), ElementsAre(5, NURSERY, VILLA));
  EXPECT_THAT(core.Get<Home>().GetRelationList(999), ElementsAre(999)) << "a home without settings is alone";

  ASSERT_TRUE(Act(action::BUY_FURNITURE, {VILLA, 1, 1}));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "the villa hosts the party club";
  ASSERT_TRUE(Act(action::BUY_FURNITURE, {NURSERY, 1, 2}));
  // Nothing has reset the flag since the villa's style raised it, yet it is down after the next
  // act, so it has to be read straight after the act it belongs to.
  EXPECT_FALSE(core.Get<Me>().IsUpdatePublic());
  EXPECT_EQ(core.Get<Home>().GetDecoration(VILLA).level, 1);
  // Decoration counts once it is picked up: the villa is at level 1 before this call and at 2
  // after it. The points read from the nursery below are those of the group.
  PickAllRewards();
  EXPECT_EQ(core.Get<Home>().GetDecoration(VILLA).level, 2);
  Relogin();
  EXPECT_EQ(core.Get<Home>().GetDecoration(NURSERY).points, 100);
  EXPECT_EQ(
      LoggedFields("buy_furniture", 0),
      Json(R"({"bee_coin": 0, "bestie_coin": 0, "furniture": 1, "home": 4, "money1": 300, "money2": 0, "money3": 0})"));
  EXPECT_EQ(LoggedFields("buy_home", 0), Json(R"({"home": 4, "money1": 0, "money2": 300, "money3": 0})"));
  EXPECT_EQ(
      LoggedFields("buy_furniture", 1),
      Json(R"({"bee_coin": 0, "bestie_coin": 0, "furniture": 2, "home": 14, "money1": 0, "money2": 20, "money3": 0})"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 300 + 20)
      << "the diamonds of the villa and the style";

  // Showing another bought style is a new look too, which others see only in the villa.
  for (const auto& [home, bought, shown, seen] : {std::tuple(NURSERY, 1, 2, false), {VILLA, 2, 1, true}}) {
    // A style just bought is the one shown, so going back to the older one is a real change. The
    // flag is reset in between, or the purchase could have raised it.
    ASSERT_TRUE(Act(action::BUY_FURNITURE, {home, 1, bought}));
    OnBoth([](Core& side) { side.Get<Me>().ResetUpdatePublic(); });
    ASSERT_TRUE(Act(action::CHANGE_FURNITURE, {home, 1, shown}));
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), seen) << home;
  }
}

// A home is for sale from its rank on (the villa from rank 5, at 2000 fame), and a notable one makes news that holds
// its fame.
TEST_F(HomeTest, AHomeWaitsForItsRankAndMakesNews) {
  for (const auto& [fame, bought] : {std::pair{1999, false}, {2000, true}}) {
    Login(RichSave(Text(R"({"base": {"fame": )", fame, "}}")));
    EXPECT_EQ(bool(Act(action::BUY_HOME, {VILLA, HOME_MONEY2_BUY})), bought) << fame;
    Logout();
  }
  Login(RichSave(R"({"base": {"fame": 2000}})"));
  ASSERT_TRUE(Act(action::BUY_HOME, {1, HOME_MONEY1_BUY}));
  EXPECT_TRUE(core.Get<Me>().GetNews().empty()) << "the flat makes no news";
  ASSERT_TRUE(Act(action::BUY_HOME, {VILLA, HOME_MONEY2_BUY}));
  EXPECT_EQ(Save()["news"], Json(R"([{"type": 5, "homeid": 4, "fame": 1000}])"));
}

// Without the price, in cash or in diamonds, neither a home nor its furniture is bought.
TEST_F(HomeTest, NothingIsBoughtWithoutItsPrice) {
  Login(RichSave(R"({"base": {"fame": 2000, "money1": 0, "money2": 0, "money3": 0}, "home": [{"id": 1}]})"));
  EXPECT_FALSE(Act(action::BUY_HOME, {VILLA, HOME_MONEY1_BUY}));
  EXPECT_FALSE(Act(action::BUY_HOME, {VILLA, HOME_MONEY2_BUY}));
  EXPECT_FALSE(Act(action::BUY_FURNITURE, {1, 1, 1}));
  // Home 1 brings its room 23 at login; the refused orders added nothing.
  EXPECT_THAT(Owned(), ElementsAre(1, 23));
}

TEST_F(HomeTest, BoughtStylesStayAndTheShownOneIsFirst) {
  Login(RichSave(R"({"home": [{"id": 1}, {"id": 4}, {"id": 8}, {"id": 35}]})"));
  // The login does not grant everything that a purchase brings: the villa of this save gets room
  // 14 but not 5, while a bought villa comes with both.
  EXPECT_THAT(Owned(), ElementsAre(1, 4, 8, 9, 14, 23, 35, 37)) << "rooms added later are granted";
  ASSERT_TRUE(Act(action::BUY_FURNITURE, {1, 1, 1}));
  EXPECT_FALSE(Act(action::CHANGE_FURNITURE, {1, 1, 2}));
  ASSERT_TRUE(Act(action::BUY_FURNITURE, {1, 1, 2}));
  EXPECT_THAT(Styles(1), ElementsAre(2, 1));
  EXPECT_FALSE(Act(action::BUY_FURNITURE, {1, 1, 1}) || Act(action::BUY_FURNITURE, {1, 1, 3}));
  EXPECT_FALSE(Act(action::BUY_FURNITURE, {VILLA, 2, 4})) << "no party coins";
  // The style already shown is refused, as nothing would change. Showing the other moves it to the
  // front and keeps both.
  EXPECT_FALSE(Act(action::CHANGE_FURNITURE, {1, 1, 2}));
  EXPECT_TRUE(Act(action::CHANGE_FURNITURE, {1, 1, 1}));
  EXPECT_THAT(Styles(1), ElementsAre(1, 2));
}

TEST_F(HomeTest, TheSharedHomeIsCompletedOrRefundedByTheServer) {
  Login(RichSave(R"({"base": {"money2": 40}})"));
  const HomeInfo besties{BESTIE_HOME_ID, 20, {{1, {1}}}};
  // The order stays open until the server answers, and one for another home is refused meanwhile.
  ASSERT_TRUE(Act(action::BUY_HOME, {BESTIE_HOME_ID, HOME_MONEY2_BUY}));
  EXPECT_FALSE(Act(action::BUY_HOME, {1, HOME_MONEY1_BUY}));
  ASSERT_TRUE(Pick(Receive(message::BUY_HOME, {MSG_STATUS_HAVE_DONE, now, besties}), "buy_home"));
  // The balances are compared apart, so a refund of the right sum into the wrong one would fail.
  EXPECT_EQ(std::tuple(base().nMoney2, base().nMoney3), std::tuple(40, 5000));
  EXPECT_EQ(*core.Get<Me>().GetHomeInfo(BESTIE_HOME_ID), besties);

  OnBoth([](Core& side) { side.Get<Me>().AddItem(BESTIE_COIN_ITEM, 15); });
  // The failure has to come first, because both rounds use the same 15 coins: its refund gives
  // them back for the success to spend. In the end one price is gone, 100 of money1 and the 15
  // coins.
  for (MsgStatus status : {MSG_STATUS_BESTIE_NO_HOME, MSG_STATUS_SUCCESS}) {
    ASSERT_TRUE(Act(action::BUY_FURNITURE, {BESTIE_HOME_ID, 2, 4}));
    ASSERT_TRUE(Pick(Receive(message::BUY_FURNITURE, {status, now}), "buy_furniture"));
    EXPECT_EQ(core.Get<Me>().GetHomeInfo(BESTIE_HOME_ID)->HasStyle(2, 4), status == MSG_STATUS_SUCCESS);
  }
  EXPECT_EQ(base().nMoney1, 100000 - 100);
  EXPECT_EQ(core.Get<Me>().GetItemCount(BESTIE_COIN_ITEM), 0);

  // Her record holds style 1 alone at this place, yet she may ask for style 2, which a home of her
  // own would refuse: here the server decides. Its ERROR answer carries a home that replaces hers
  // whole, so the style 4 bought above goes as well.
  ASSERT_TRUE(Act(action::CHANGE_FURNITURE, {BESTIE_HOME_ID, 1, 2}));
  EXPECT_FALSE(Act(action::CHANGE_FURNITURE, {BESTIE_HOME_ID, 1, 2}));
  ASSERT_TRUE(Pick(Receive(message::CHANGE_FURNITURE, {MSG_STATUS_ERROR, now, besties}), "change_furniture"));
  EXPECT_EQ(*core.Get<Me>().GetHomeInfo(BESTIE_HOME_ID), besties);
  EXPECT_TRUE(Save()["home"].IsNull());
}

// A style without news gives its fame on the ground at once, another through its news; other players see the garden.
TEST_F(HomeTest, AStylesFameComesByNewsOrOnTheGround) {
  const struct {
    int home;
    int style;
    Number onGround;
    Number inNews;
    bool seen;
  } cases[] = {{1, 1, 5, 0, false}, {1, 2, 0, 40, false}, {GARDEN_HOME_ID, 1, 5, 0, true}};
  for (const auto& each : cases) {
    Login(RichSave(R"({"home": [{"id": 1}]})"));
    OnBoth([](Core& side) { side.Get<Me>().ResetUpdatePublic(); });
    ASSERT_TRUE(Act(action::BUY_FURNITURE, {each.home, 1, each.style})) << each.home << " " << each.style;
    EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, each.onGround) << each.style;
    const std::map<int, NewsRecord>& news = core.Get<Me>().GetNews();
    // Without news there is no first entry to read, hence the 0.
    EXPECT_EQ(news.empty() ? 0 : news.begin()->second.nFame, each.inNews) << each.style;
    EXPECT_EQ(news.size(), each.inNews > 0 ? 1U : 0U) << each.style;
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), each.seen) << each.home;
    Logout();
  }
}

// When her bestie bought the style first, the server's home stands and her diamonds come back.
TEST_F(HomeTest, AStyleTheBestieBoughtFirstLeavesTheServersHome) {
  Login();
  OnBoth([](Core& side) { side.Get<Me>().SetHomeInfo(BESTIE_HOME_ID, {BESTIE_HOME_ID, 20, {{1, {1}}}}); });
  const Number diamonds = base().nMoney2 + base().nMoney3;
  ASSERT_TRUE(Act(action::BUY_FURNITURE, {BESTIE_HOME_ID, 1, 2}));
  EXPECT_LT(base().nMoney2 + base().nMoney3, diamonds);
  // The server's home has 100 points against her 20, and style 2 is already in front. It is taken
  // over as it stands, without her own purchase added on top.
  const HomeInfo servers{BESTIE_HOME_ID, 100, {{1, {2, 1}}}};
  ASSERT_TRUE(Pick(Receive(message::BUY_FURNITURE, {MSG_STATUS_HAVE_DONE, now, servers}), "buy_furniture"));
  EXPECT_EQ(*core.Get<Me>().GetHomeInfo(BESTIE_HOME_ID), servers);
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);
  EXPECT_TRUE(Logged("buy_furniture").empty());
}

TEST_F(HomeTest, ACoinPriceOfOneTakesAndGivesBackOneCoin) {
  // Style 4 costs one bee coin and one bestie coin here, and no money.
  files.Override("/common/home/close_friend_home/furniture.csv",
                 "id,name,picture,layer,x,y,price1,price2,price_bee_coin,price_bestie_coin,fame,decorate,no_news\n"
                 "1,简约沙发,style_1,2,0.2,0.35,300,,,,5,20,1\n2,奢华沙发,style_2,2,0.2,0.35,,20,,,40,80,\n"
                 "3,简约吊灯,style_3,2,0.35,0.5,300,,,,5,20,1\n4,奢华吊灯,style_4,2,0.35,0.5,,,1,1,40,80,\n");
  Login();
  OnBoth([](Core& side) { side.Get<Me>().SetHomeInfo(BESTIE_HOME_ID, {BESTIE_HOME_ID, 20, {{1, {1}}}}); });
  EXPECT_FALSE(Act(action::BUY_FURNITURE, {BESTIE_HOME_ID, 2, 4})) << "no coin";
  OnBoth([](Core& side) { side.Get<Me>().AddItem(BESTIE_COIN_ITEM, 1); });
  EXPECT_FALSE(Act(action::BUY_FURNITURE, {BESTIE_HOME_ID, 2, 4})) << "no bee coin";
  OnBoth([](Core& side) { side.Get<Me>().AddBeeCoin(1); });
  const auto coins = [&] {
    return std::pair(core.Get<Me>().GetItemCount(BESTIE_COIN_ITEM), core.Get<Me>().GetBeeCoin());
  };
  // One pair of coins serves both rounds: the failed purchase returns it as (1, 1) and the success
  // spends it for good. Without that refund the second order would be refused.
  for (MsgStatus status : {MSG_STATUS_BESTIE_NO_HOME, MSG_STATUS_SUCCESS}) {
    ASSERT_TRUE(Act(action::BUY_FURNITURE, {BESTIE_HOME_ID, 2, 4}));
    EXPECT_EQ(coins(), std::pair(0, 0));
    ASSERT_TRUE(Pick(Receive(message::BUY_FURNITURE, {status, now}), "buy_furniture"));
    EXPECT_EQ(coins(), status == MSG_STATUS_SUCCESS ? std::pair(0, 0) : std::pair(1, 1)) << status;
  }
}

}  // namespace
}  // namespace perlan::core

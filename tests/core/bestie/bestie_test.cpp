/*
 * Runs the rules of a pair of besties through requests and server answers: applying, building,
 * separating, tree care, the shop, renames and photo slots. A request takes its cost at once; a
 * successful answer logs it, and a failed one gives back money, coins and items and undoes the
 * day's count. Buy and Care do both halves in one call, and tests that need to look between them
 * use Act and Receive themselves. The later tests read the setting tables for photo slots, tree
 * levels and health.
 */
#include "core/bestie/bestie.h"

#include "core/home/settings.h"
#include "core/money_history/money_history.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

constexpr const char* FRIEND = "001002";
// One piece is used up by a fertilizer care, and a failed care gives it back.
constexpr int COMPOST = 6111;
constexpr int NUTRIENT = 6112;  // three a day, for 2 diamonds and 10 coins each
// Costs 80 coins and 20 diamonds, and can be owned once.
constexpr int DRESS = 190020;

// Adds a purchase and a care with their answers to the goods fixture, and ready answers for the
// requests that need nothing more.
class BestieTest : public GoodsTest {
 protected:
  // True means that the request was let through and its answer settled it, even when the status is
  // a failure. If the request is refused, the && stops and no answer is sent. Tests of failure
  // must therefore check purses and goods themselves.
  bool Buy(const BestiePurchase& order, MsgStatus status = MSG_STATUS_SUCCESS) {
    return Act(action::BESTIE_EXCHANGE, order) &&
           Pick(Receive(message::BESTIE_EXCHANGE, {{status, now}, order, FRIEND}), "bestie_exchange");
  }

  // Works as Buy does; times multiplies the coins that the care brings.
  bool Care(const BestieCare& care, MsgStatus status = MSG_STATUS_SUCCESS, Number times = 1) {
    return Act(action::BESTIE_CARE_TREE, care) &&
           Pick(Receive(message::BESTIE_CARE_TREE, {{status, now}, care, times}), "bestie_care_tree");
  }

  BestieAnswer Success() const { return {MSG_STATUS_SUCCESS, now}; }
  BestieAnswer Failure() const { return {MSG_STATUS_NO_BESTIE, now}; }
  int Coins() const { return Held(BESTIE_COIN_ITEM); }
};

TEST_F(BestieTest, AnApplicationNeedsFriendshipAndIsRefundedToThePursesItCameFrom) {
  Login(RichSave(R"({"base": {"money2": 40}})"));
  // One point short, so the next request fails on friendship alone; the single point added after
  // it is enough.
  OnBoth([](Core& side) { side.Get<Me>().AddFriendPoint(FRIEND, BESTIE_FRIENDSHIP_POINT - 1); });
  EXPECT_FALSE(Act(action::BESTIE_APPLY, {FRIEND}));
  OnBoth([](Core& side) { side.Get<Me>().AddFriendPoint(FRIEND, 1); });

  ASSERT_TRUE(Act(action::BESTIE_APPLY, {FRIEND}));
  EXPECT_FALSE(Act(action::BESTIE_APPLY, {FRIEND}));
  // The cost is 99, 40 from money2 and 59 from money3. The refusal must put back just that, as
  // giving all of it to one purse would leave the sum right but both purses wrong.
  EXPECT_TRUE(Pick(Receive(message::BESTIE_APPLY, Failure()), "bestie_apply"));
  EXPECT_EQ(base().nMoney2, 40);
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_TRUE(Logged("bestie_build").empty());

  ASSERT_TRUE(Act(action::BESTIE_APPLY, {FRIEND}));
  EXPECT_TRUE(Pick(Receive(message::BESTIE_APPLY, Success()), "bestie_apply"));
  EXPECT_EQ(LoggedFields("bestie_build", 0),
            Json(R"({"dst_account": "001002", "is_apply": 1, "money2": 40, "money3": 59})"));
}

// A player may ask a friend to be her bestie only from the bestie's opening level on.
TEST_F(BestieTest, ApplicationsOpenAtTheirLevel) {
  for (const auto& [level, open] : {std::pair(BESTIE_OPEN_LEVEL - 1, false), std::pair(BESTIE_OPEN_LEVEL, true)}) {
    Login(RichSave(Text(R"({"base": {"level": )", level, "}}")));
    // Friendship is enough in both passes, so the level alone decides.
    OnBoth([](Core& side) { side.Get<Me>().AddFriendPoint(FRIEND, BESTIE_FRIENDSHIP_POINT); });
    EXPECT_EQ(Act(action::BESTIE_APPLY, {FRIEND}), open) << level;
    Logout();
  }
}

TEST_F(BestieTest, OnlyAcceptingAndForcingCost) {
  Login();
  // Without the flag the request is free. With it, the next one costs BESTIE_BUILD_ITEM_MONEY2,
  // and it goes through although this one has had no answer.
  EXPECT_TRUE(Act(action::BESTIE_BUILD, {FRIEND}));
  EXPECT_TRUE(Act(action::BESTIE_BUILD, {"001003", true}));
  EXPECT_TRUE(Pick(Receive(message::BESTIE_BUILD, {Success()}), "bestie_build"));
  EXPECT_TRUE(Act(action::DEL_BESTIE, {FRIEND}));
  // The last value comes back in the log as "apply", next to a force of 0 and no money.
  EXPECT_TRUE(Pick(Receive(message::DEL_BESTIE, {Success(), false, {}, 1}), "del_bestie"));
  EXPECT_EQ(base().nMoney2, 5000 - BESTIE_BUILD_ITEM_MONEY2);
  EXPECT_EQ(LoggedFields("bestie_del", 0),
            Json(R"({"apply": 1, "dst_account": "001002", "force": 0, "money2": 0, "money3": 0})"));

  EXPECT_TRUE(Act(action::DEL_BESTIE, {FRIEND, true}));
  Receive(message::DEL_BESTIE, {Success(), true});
  // The purse is read after a new login, so both payments must have reached the save.
  Relogin();
  EXPECT_EQ(base().nMoney2, 5000 - BESTIE_BUILD_ITEM_MONEY2 - BESTIE_FORECE_SEPARATE_MONEY2);
}

// A forced separation is paid from both purses and given back to them when refused; when done, its diamonds count on
// the day of the answer. Asking costs nothing and counts nothing.
TEST_F(BestieTest, AForcedSeparationCountsOnTheDayOfItsAnswer) {
  Login(RichSave(R"({"base": {"money2": 150}})"));
  ASSERT_TRUE(Act(action::DEL_BESTIE, {FRIEND, true}));
  // The 200 diamonds empty money2 first, 150, and take the other 50 from money3.
  EXPECT_EQ(std::pair(base().nMoney2, base().nMoney3), std::pair(0.0, 4950.0));
  EXPECT_TRUE(Pick(Receive(message::DEL_BESTIE, {{MSG_STATUS_NO_BESTIE, now}, true}), "del_bestie"));
  EXPECT_EQ(std::pair(base().nMoney2, base().nMoney3), std::pair(150.0, 5000.0));

  ASSERT_TRUE(Act(action::DEL_BESTIE, {FRIEND}));
  EXPECT_TRUE(Pick(Receive(message::DEL_BESTIE, {Success()}), "del_bestie"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 0);

  ASSERT_TRUE(Act(action::DEL_BESTIE, {FRIEND, true}));
  // Kept because Wait moves now: the next checks need both the day of the request and that of the
  // answer.
  const TimeStamp asked = now;
  Wait({.days = 1});
  EXPECT_TRUE(Pick(Receive(message::DEL_BESTIE, {Success(), true}), "del_bestie"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(asked, asked), 0);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), BESTIE_FORECE_SEPARATE_MONEY2);
  // Index 1, as the separation merely asked for was logged before it; the refused one was not
  // logged.
  EXPECT_EQ(LoggedFields("bestie_del", 1),
            Json(R"({"dst_account": "001002", "force": 1, "money2": 150, "money3": 50})"));
}

TEST_F(BestieTest, AnAnswerWithNothingPendingChangesNothing) {
  Login();
  for (const char* name : {"bestie_apply", "bestie_build", "del_bestie", "bestie_care_tree", "bestie_change_name",
                           "bestie_exchange", "buy_bestie_photo_pos", "buy_bestie_photo_bg"}) {
    // Success must not pay or log without a request, and an error must not refund what was never
    // paid. One raw record does for all the names.
    for (const MsgStatus status : {MSG_STATUS_SUCCESS, MSG_STATUS_ERROR}) {
      EXPECT_FALSE(Pick(ReceiveRaw(name, Record{{"nStatus", status}, {"type", 1}}).verdict.As<AsyncDropId>())) << name;
    }
  }
}

TEST_F(BestieTest, TheSharedHomeComesAndGoesWithThePairsRecord) {
  Login();
  EXPECT_TRUE(Act(action::QUERY_BESTIE_INFO));
  EXPECT_FALSE(Act(action::QUERY_BESTIE_INFO));
  // The pair's record carries the shared home, and taking in the record adds that home to the
  // player's own. The empty answer below takes it away again.
  Receive(message::QUERY_BESTIE_INFO, {BestieRecord{.index = 7, .home = HomeInfo{BESTIE_HOME_ID}}, now});
  EXPECT_TRUE(core.Get<Me>().GetHomeInfo(BESTIE_HOME_ID));
  Receive(message::QUERY_BESTIE_INFO, {{}, now});
  EXPECT_FALSE(core.Get<Me>().GetHomeInfo(BESTIE_HOME_ID));
  EXPECT_TRUE(Act(action::QUERY_BESTIE_INFO));
}

TEST_F(BestieTest, CaresAreCountedByDayAndAFailedOneIsUndone) {
  Login();
  const BestieCare water{BESTIE_TREE_CARE_TYPE_WATER};
  // The server refuses this care, so it must not use up one of the day's three.
  EXPECT_TRUE(Care(water, MSG_STATUS_BESTIE_CARE_TYPE_ERROR));
  // A watering brings 3 coins times the factor, rounded down: 1.5 gives 4, 0 gives none but still
  // counts as a care, and 1 gives 3.
  for (const Number times : {1.5, 0.0, 1.0}) EXPECT_TRUE(Care(water, MSG_STATUS_SUCCESS, times));
  EXPECT_EQ(Coins(), 4 + 0 + 3);
  // The count of the day is saved, so a new login gives no fourth watering.
  Relogin();
  EXPECT_FALSE(Care(water));
  Wait({.days = 1});
  EXPECT_TRUE(Care(water));

  EXPECT_TRUE(Care({BESTIE_TREE_CARE_TYPE_SOIL}, MSG_STATUS_BESTIE_NO_TREE));
  // Soil care is paid in cash, and the refusal has given it back.
  EXPECT_EQ(base().nMoney1, 100000);
  EXPECT_TRUE(Care({BESTIE_TREE_CARE_TYPE_PRUNE}));
  EXPECT_EQ(base().nMoney2, 5000 - 10) << "pruning costs diamonds";
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 10);
  const BestieCare compost{BESTIE_TREE_CARE_TYPE_FERTILIZER, COMPOST};
  Give(COMPOST, 1);
  // Fertilizing needs an item named, even with one in the bag.
  EXPECT_FALSE(Care({BESTIE_TREE_CARE_TYPE_FERTILIZER}));
  // With a single piece held, the care after this one can work only if the failure has returned
  // it.
  EXPECT_TRUE(Care(compost, MSG_STATUS_BESTIE_NO_TREE));
  EXPECT_TRUE(Care(compost));
  EXPECT_FALSE(Act(action::BESTIE_CARE_TREE, compost)) << "none left";
  EXPECT_EQ(LoggedFields("bestie_care_tree", 0),
            Json(R"({"add_item_count": 4, "add_item_id": 6101, "money1": 0, "money2": 0, "money3": 0, "type": 1})"));
  // Index 5 is the compost: four waterings and the pruning come before it, and failed cares leave
  // no line.
  EXPECT_EQ(LoggedFields("bestie_care_tree", 5),
            Json(R"({"add_item_count": 0, "cost_item_id": 6111, "money1": 0, "money2": 0, "money3": 0, "type": 4})"));
}

// A care refused after midnight is taken out of the count at the answer's time: the new day's count starts from it, one
// below nothing, and allows one more.
TEST_F(BestieTest, ACareRefusedAfterMidnightLeavesTheNewDayOneMore) {
  Login();
  const BestieCare water{BESTIE_TREE_CARE_TYPE_WATER};  // three a day
  // Counts on the first day, while its refusal comes on the second and is taken from that day's
  // count: 0 - 1 = -1, so four cares fit below the limit of three.
  ASSERT_TRUE(Act(action::BESTIE_CARE_TREE, water));
  Wait({.days = 1});
  EXPECT_TRUE(
      Pick(Receive(message::BESTIE_CARE_TREE, {{MSG_STATUS_BESTIE_NO_TREE, now}, water, 1}), "bestie_care_tree"));
  for (int care = 0; care < 3 + 1; ++care) EXPECT_TRUE(Care(water)) << care;
  EXPECT_FALSE(Act(action::BESTIE_CARE_TREE, water));
}

// A day's limit is the daily_count of a type's only row, when above 0; a type of several rows has none.
TEST_F(BestieTest, OnlyATypeOfOneRowHasADailyLimit) {
  // Types 1 and 2 have one row but a count of 0 and -1, so no limit; type 3 gets 2; type 4 has two
  // rows, and their counts of 1 are not used.
  files.Override("/common/bestie/care_tree.csv",
                 "type,health_lower,health_upper,cost_item_id,daily_count\n1,21,120,,0\n2,21,120,,-1\n3,21,100,,2\n"
                 "4,0,120,6111,1\n4,41,120,6112,1\n");
  Login();
  const std::pair<BestieCareType, std::optional<int>> limits[] = {{BESTIE_TREE_CARE_TYPE_WATER, std::nullopt},
                                                                  {BESTIE_TREE_CARE_TYPE_SOIL, std::nullopt},
                                                                  {BESTIE_TREE_CARE_TYPE_PRUNE, 2},
                                                                  {BESTIE_TREE_CARE_TYPE_FERTILIZER, std::nullopt}};
  for (const auto& [type, daily] : limits) {
    EXPECT_EQ(core.Get<Me>().BestieCareTreeLeftCount(now, type).daily, daily) << type;
  }
  Give(NUTRIENT, 2);
  // Two fertilizings with the same item, though its row says 1, show that the care itself follows
  // the rule as well.
  for (int care = 0; care < 2; ++care) EXPECT_TRUE(Care({BESTIE_TREE_CARE_TYPE_FERTILIZER, NUTRIENT}));
}

TEST_F(BestieTest, AFailedPurchaseIsUndoneWhole) {
  Login();
  Give(BESTIE_COIN_ITEM, 200);
  // Buy returns true for these failures because they settle the request; the checks below show
  // that nothing was kept of them.
  EXPECT_TRUE(Buy({{ITEM_EXCHANGE_COSTUME, DRESS, 1}}, MSG_STATUS_LEVEL_NOT_ENOUGH));
  EXPECT_TRUE(Buy({{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 3}}, MSG_STATUS_NO_BESTIE));
  EXPECT_FALSE(core.Get<Me>().GetCostumeStatus(DRESS));
  EXPECT_EQ(Held(NUTRIENT), 0);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(base().nMoney2, 5000);
  // Three is the day's whole limit, so this would fail if the refused three had stayed in the
  // count.
  EXPECT_TRUE(Buy({{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 3}})) << "nor did it use up the day's pieces";
}

TEST_F(BestieTest, APurchaseShortOfCoinsIsRefused) {
  Login();
  Give(BESTIE_COIN_ITEM, 79);
  EXPECT_FALSE(Act(action::BESTIE_EXCHANGE, {{ITEM_EXCHANGE_COSTUME, DRESS, 1}})) << "the dress takes 80 coins";
  Give(BESTIE_COIN_ITEM, 1);
  EXPECT_TRUE(Buy({{ITEM_EXCHANGE_COSTUME, DRESS, 1}}));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(BestieTest, TheShopSellsWholePiecesWithinTheDailyLimit) {
  AllowUnreadableData();
  Login();
  Give(BESTIE_COIN_ITEM, 500);
  // Sent raw to carry a fraction, which is refused and not rounded to a piece.
  EXPECT_FALSE(ActRaw("bestie_exchange", Record{{"type", ITEM_EXCHANGE_COSTUME}, {"id", DRESS}, {"count", 0.01}}));
  EXPECT_FALSE(Act(action::BESTIE_EXCHANGE, {{ITEM_EXCHANGE_COSTUME, DRESS, 2}}));
  EXPECT_FALSE(Act(action::BESTIE_EXCHANGE, {{ITEM_EXCHANGE_COSTUME, 99, 1}})) << "not for sale";
  ASSERT_TRUE(Act(action::BESTIE_EXCHANGE, {{ITEM_EXCHANGE_COSTUME, DRESS, 1}}));
  // The wait covers the whole shop, not just the goods being bought.
  EXPECT_FALSE(Act(action::BESTIE_EXCHANGE, {{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 1}})) << "one waits for its answer";
  EXPECT_TRUE(
      Pick(Receive(message::BESTIE_EXCHANGE, {{MSG_STATUS_SUCCESS, now}, {{ITEM_EXCHANGE_COSTUME, DRESS, 1}}, FRIEND}),
           "bestie_exchange"));
  // She owns the dress by now, so a second for herself is refused, while one as a gift goes
  // through.
  EXPECT_FALSE(Act(action::BESTIE_EXCHANGE, {{ITEM_EXCHANGE_COSTUME, DRESS, 1}}));
  EXPECT_TRUE(Buy({{ITEM_EXCHANGE_COSTUME, DRESS, 1}, true})) << "a gift may be something she has";
  EXPECT_TRUE(Buy({{ITEM_EXCHANGE_BABY_COSTUME, 719602, 1}}));
  EXPECT_TRUE(core.Get<Me>().GetBabyCostumeStatus(719602));
  // Each kind of costume is logged under its own name.
  EXPECT_EQ(
      LoggedFields("bestie_exchange", 0),
      Json(
          R"({"cost_item_count": 80, "cost_item_id": 6101, "costume": 190020, "item_count": 1, "money2": 20, "money3": 0})"));
  EXPECT_EQ(
      LoggedFields("bestie_exchange", 2),
      Json(
          R"({"baby_costume": 719602, "cost_item_count": 60, "cost_item_id": 6101, "item_count": 1, "money2": 10, "money3": 0})"));

  EXPECT_TRUE(Buy({{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 2}, true}));
  // The gifts are the dress and two nutrients bought together. The two pieces add their friendship
  // once, as one gift.
  EXPECT_EQ(core.Get<Me>().GetFriendshipPoint(FRIEND), 50 + 10) << "once for each gift";
  // For two pieces, money2 is logged as the total of 4, but cost_item_count as the 10 coins of one
  // piece, though 20 are taken.
  EXPECT_EQ(
      LoggedFields("bestie_exchange"),
      Json(
          R"({"bestie": "001002", "cost_item_count": 10, "cost_item_id": 6101, "item_count": 2, "money2": 4, "money3": 0})"));
  Relogin();
  // The two given away count towards the limit: 2 + 2 is above 3, also after a new login.
  EXPECT_FALSE(Act(action::BESTIE_EXCHANGE, {{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 2}}));
  Wait({.days = 1});
  EXPECT_TRUE(Buy({{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 2}}));
  // The two bought as a gift never came into her own bag; these are the two of the new day.
  EXPECT_EQ(Held(NUTRIENT), 2);
  // Two dresses at 80, the baby costume at 60, and four nutrients at 10.
  EXPECT_EQ(Coins(), 500 - 80 - 80 - 60 - 40);
  EXPECT_TRUE(Buy({{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 1}})) << "the new day counts from nothing";
  EXPECT_FALSE(Act(action::BESTIE_EXCHANGE, {{ITEM_TYPE_STUFF_ITEM, NUTRIENT, 1}})) << "up to the day's three";
}

TEST_F(BestieTest, RenamesArePricedByTheirNumberUntilTheLastRow) {
  Login();
  // Numbers below 0 or past the table are refused. The log holds the number plus one, a step the
  // largest int doesn't have.
  for (const int count : {-1, 999, std::numeric_limits<int>::max()})
    EXPECT_FALSE(Act(action::BESTIE_CHANGE_NAME, {"小树", count}));
  for (const int count : {0, 1, 3, 4}) {
    EXPECT_TRUE(Act(action::BESTIE_CHANGE_NAME, {"小树", count}));
    EXPECT_TRUE(Pick(Receive(message::BESTIE_CHANGE_NAME, Success()), "bestie_change_name"));
  }
  // The prices of the numbers 0, 1, 3 and 4: the first rename is free, and 3 costs the same as 1.
  EXPECT_EQ(base().nMoney2, 5000 - 0 - 20 - 20 - 50);
  EXPECT_EQ(LoggedFields("bestie_change_name"), Json(R"({"count": 5, "money2": 50, "money3": 0, "name": "小树"})"));
}

TEST_F(BestieTest, SlotsAndBackgroundsAreBoughtForThePair) {
  Login();
  // The slots for sale are 4 to 12: 3 lies just below them and 13 just above.
  for (const int pos : {-1, 3, 13}) EXPECT_FALSE(Act(action::BUY_BESTIE_PHOTO_POS, {pos}));
  EXPECT_TRUE(Act(action::BUY_BESTIE_PHOTO_POS, {7}));
  EXPECT_TRUE(Pick(Receive(message::BUY_BESTIE_PHOTO_POS, Success()), "buy_bestie_photo_pos"));
  // She has no coins yet, and the background takes 20.
  EXPECT_FALSE(Act(action::BUY_BESTIE_PHOTO_BG, {3}));
  Give(BESTIE_COIN_ITEM, 20);
  EXPECT_FALSE(Act(action::BUY_BESTIE_PHOTO_BG, {99})) << "no such background";
  EXPECT_TRUE(Act(action::BUY_BESTIE_PHOTO_BG, {3}));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Pick(Receive(message::BUY_BESTIE_PHOTO_BG, Failure()), "buy_bestie_photo_bg"));
  EXPECT_EQ(Coins(), 20);
  // The slot's 50 diamonds are all that is gone; the failed background has cost nothing.
  EXPECT_EQ(base().nMoney2, 5000 - 50);

  // 600 experience are 100 + 200 + 300, so the tree is at level 4, whose row opens 6 slots. Of
  // these, 4 are usable: 3 and the one bought.
  const BestieRecord pair{.tree = BestieTree{.exp = 600}, .photo_bg = {3}, .buy_photo_count = 1};
  // The first background needs no record of a pair, the second is refused as it isn't in the list,
  // and the third is there.
  EXPECT_TRUE(core.Get<Me>().GetBestiePhotoBg(1, nullptr));
  EXPECT_FALSE(core.Get<Me>().GetBestiePhotoBg(2, &pair));
  EXPECT_TRUE(core.Get<Me>().GetBestiePhotoBg(3, &pair));
  EXPECT_EQ(core.Get<Bestie>().GetBestiePhotoCount(pair)->usable, 4);
  EXPECT_EQ(core.Get<Bestie>().GetBestiePhotoCount(pair)->open, 6);
  // A pair without a tree has no level to count slots by.
  EXPECT_FALSE(core.Get<Bestie>().GetBestiePhotoCount({}));
  EXPECT_EQ(LoggedFields("buy_bestie_photo_pos", 0), Json(R"({"money2": 50, "money3": 0, "pos": 7})"));
}

// A slot belongs to the lowest row whose count reaches it, which gives its level and price; a tree level to the highest
// row it has reached.
TEST_F(BestieTest, EachSlotTakesTheFirstRowThatHoldsIt) {
  struct Slot {
    int pos, level;
    Number price;
  };
  // Both ends of the rows with counts 6, 9 and 12: slot 6 still belongs to the first of them, and
  // 7 begins the next.
  const Slot slots[] = {{4, 4, 30}, {6, 4, 30}, {7, 6, 50}, {9, 6, 50}, {10, 8, 80}, {12, 8, 80}};
  Login();
  Number paid = 0;
  for (const Slot& slot : slots) {
    const BestiePhotoSlots* row = Bestie::GetBestiePhotoSlotSetting(slot.pos);
    ASSERT_TRUE(row) << slot.pos;
    EXPECT_EQ(row->level, slot.level) << slot.pos;
    ASSERT_TRUE(Act(action::BUY_BESTIE_PHOTO_POS, {slot.pos}));
    // Adds the price inside the check, which works because the macro evaluates its arguments once.
    EXPECT_EQ(base().nMoney2, 5000 - (paid += slot.price)) << slot.pos;
    EXPECT_TRUE(Pick(Receive(message::BUY_BESTIE_PHOTO_POS, Success()), "buy_bestie_photo_pos"));
  }
  // Levels without a row of their own take the one below: 3 keeps the 3 slots of level 2, 7 has
  // the 9 that slot 9 needs level 6 for, and 10 has 12. Level 1 comes before the first row.
  for (const auto& [level, count] : {std::pair(2, 3), {3, 3}, {4, 6}, {7, 9}, {8, 12}, {10, 12}}) {
    const BestiePhotoSlots* row = Bestie::GetBestiePhotoSetting(level);
    ASSERT_TRUE(row) << level;
    EXPECT_EQ(row->count, count) << level;
  }
  EXPECT_FALSE(Bestie::GetBestiePhotoSetting(1));
}

TEST_F(BestieTest, ASlotOneDiamondShortIsRefused) {
  // With money3 empty, nothing can make up for the missing diamond. The one added below brings
  // exactly the 50 of slot 7.
  Login(RichSave(R"({"base": {"money2": 49, "money3": 0}})"));
  EXPECT_FALSE(Act(action::BUY_BESTIE_PHOTO_POS, {7}));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::BUY_BESTIE_PHOTO_POS, {7}));
}

// The tree grows by its level's experience, 100 more for each level up to the tenth, and looks older from levels
// 3, 6 and 9 on.
TEST_F(BestieTest, TheTreeGrowsByItsLevelsAndLooksItsAge) {
  Start();
  // Experience is a running total: level 2 begins at 100 and level 3 at 100 + 200 = 300. The tenth
  // level begins at 4500 and is full at 5500; from there the progress stays at 1000 and no
  // eleventh level follows.
  const std::pair<Number, LevelProgress> growth[] = {
      {0, {1, 0}}, {99, {1, 99}}, {100, {2, 0}}, {299, {2, 199}}, {300, {3, 0}}, {5500, {10, 1000}}, {1e6, {10, 1000}}};
  for (const auto& [exp, progress] : growth) EXPECT_EQ(core.Get<Bestie>().GetLevelByExp(exp), progress) << exp;
  // Levels 0 and 11 lie outside the table and have no need, not a need of 0.
  for (const auto& [level, need] : {std::pair{0, std::optional<Number>()}, {1, 100}, {10, 1000}, {11, std::nullopt}}) {
    EXPECT_EQ(core.Get<Bestie>().GetMaxExp(level), need) << level;
  }
  const std::pair<int, std::string_view> looks[] = {{1, "tree_1"}, {2, "tree_1"}, {3, "tree_2"}, {5, "tree_2"},
                                                    {6, "tree_3"}, {8, "tree_3"}, {9, "tree_4"}, {10, "tree_4"}};
  for (const auto& [level, look] : looks) {
    EXPECT_EQ(core.Get<Bestie>().GetTreeLevelSetting(level).img, Text("image/scene/close_friend/", look)) << level;
  }
}

TEST_F(BestieTest, TheTreeLosesAPointOfHealthEachInterval) {
  const BestieRecord pair{.tree = BestieTree{.health = 50, .care_time = now}};
  const auto after = [&](Number seconds) {
    return Bestie::GetBestieHealthPoint(&pair, Time::AddTime(now, {.seconds = seconds}));
  };
  // Points go by whole intervals: one second less than an interval costs nothing, and a full one
  // costs a point. After a week the loss is far above 50, but health stops at 0.
  EXPECT_EQ(after(BESTIE_TREE_HEALTH_DROP_TIME - 1), 50);
  EXPECT_EQ(after(BESTIE_TREE_HEALTH_DROP_TIME), 49);
  EXPECT_EQ(after(Time::SEC_PER_WEEK), 0);
  // The number of intervals is rounded down, not towards zero, so one second before the care
  // counts as -1 interval.
  EXPECT_EQ(after(-1), 51) << "a care a moment ahead of the clock loses minus one point";
  // Without a pair's record the health comes out as a value that no level holds.
  EXPECT_FALSE(Bestie::GetBestieHealthLevelSetting(Bestie::GetBestieHealthPoint(nullptr, now)));
}

// The levels of a tree's health hold both their bounds; each names the state and multiplies the output.
TEST_F(BestieTest, EachHealthLevelHoldsBothItsBounds) {
  const std::vector<std::tuple<Number, int, std::string_view, Number>> levels{
      {0, 1, "奄奄一息", 0},     {20, 1, "奄奄一息", 0},   {21, 2, "枝叶枯黄", 0.3}, {40, 2, "枝叶枯黄", 0.3},
      {41, 3, "无精打采", 0.6},  {60, 3, "无精打采", 0.6}, {61, 4, "生长良好", 1},   {100, 4, "生长良好", 1},
      {101, 5, "枝繁叶茂", 1.2}, {120, 5, "枝繁叶茂", 1.2}};
  for (const auto& [health, level, name, times] : levels) {
    const BestieHealthLevel* row = Bestie::GetBestieHealthLevelSetting(health);
    ASSERT_TRUE(row) << health;
    EXPECT_EQ(std::tuple(row->level, row->name, row->times), std::tuple(level, name, times)) << health;
  }
  // The bounds are whole numbers, so 121 is past the last level and 20.5 falls between the first,
  // which ends at 20, and the second, which begins at 21. Callers have to handle a null row.
  EXPECT_EQ(Bestie::GetBestieHealthLevelSetting(121), nullptr);
  EXPECT_EQ(Bestie::GetBestieHealthLevelSetting(20.5), nullptr);
}

}  // namespace
}  // namespace perlan::core

/*
 * Drives the item rules end to end, from loading the settings to buying, using, making,
 * exchanging, merging and opening things. A test first changes the setting files where it needs
 * to, then logs in with a save, since the start reads those files, and then sends actions and
 * checks the purse, the bag, the save and the log. Act tells whether an action was accepted, and
 * Pay gives what it cost, or nothing when it was refused. Boxes and cut-ups take two steps: the
 * action leaves a roll pending, and the server's message then settles it. OnBoth makes a change on
 * the phone's side and the server's together, so that the two stay alike.
 */
#include "core/item/item.h"

#include "core/baby/constants.h"
#include "core/garden/constants.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These ids must match rows of the setting files the tests load; a renumbered row there breaks the
// tests here.
constexpr int COTTON = 1;
constexpr int SILK = 2;
constexpr int LACE = 3;
constexpr int GOLD_THREAD = 4;
constexpr int RAGS = 5;
constexpr int BADGE = 6;  // unique
constexpr int WISH_SHARD = 21;
constexpr int BROCADE_MAP = 201;
constexpr int COFFEE = 302;
constexpr int GYM_CARD = 304;
constexpr int LUCKY_PACKET = 306;  // twice a day
constexpr int WISH_GIFT = 307;
constexpr int INVITATION = 401;
constexpr int TAILORS_PACK = 501;
constexpr int SURPRISE_BOX = 601;
constexpr int CLOTH_BAG = 602;
// The dress is a costume id and its duplicate a bag item, so the two are checked differently: Owns
// for the first, Held for the second.
constexpr int WISH_DRESS = 190017;
constexpr int WISH_DRESS_DUPLICATE = 803;

class ItemTest : public GoodsTest {};

// The row is appended before Start, because the settings are read there and a later change to the
// file would not be seen.
TEST_F(ItemTest, RowsAreFoldedAtLoad) {
  files.AppendTo("/common/item/stuff_pack.csv", "599,6,包,,,5,,,,,0,2,,1,0,2,,3,4\n");
  Start();
  const ItemSetting& pack = *core.Get<Item>().GetItemSetting(599);
  EXPECT_THAT(pack.material, ElementsAre(ItemStack{SILK, 1}, ItemStack{LACE, 4}));
  EXPECT_EQ(pack.frame, "image/ui/common/frame_outline_drawing_2");
  EXPECT_TRUE(pack.buyable && !pack.sellable);

  // The three chances read as running totals that end at 1: the rows take 0.25, 0.25 and 0.5 of
  // the rolls, and a row's own share is the step from the one before it.
  const auto& library = core.Get<Item>().GetItemSetting(CLOTH_BAG)->random;
  EXPECT_THAT((std::array{library[0].channce, library[1].channce, library[2].channce}), ElementsAre(0.25, 0.5, 1));
  EXPECT_EQ(core.Get<Item>().GetSplitCostumeItemSetting(1, 5, 1)[0].channce, 0.75);
  const auto& lists = *core.Get<Item>().GetExchangeItemSetting(2);
  EXPECT_EQ(lists.at(ITEM_TYPE_STUFF_ITEM).size(), 1u) << "the duplicate is not listed";
  EXPECT_EQ(lists.at(ITEM_EXCHANGE_COSTUME).at(0).duplicate, WISH_DRESS_DUPLICATE);
}

// A case gives a file, its whole text and the error the start must end with; an empty error means
// the file must load. The passing cases sit just across a limit from the failing ones, such as a
// merge count of 1 beside 0.
TEST_F(ItemTest, BrokenSettingsStopTheStart) {
  const std::string merges = "id,count,merge_to_id,merge_to_count\n5,10,1,1\n";
  const std::string columns = "id,type,begin_date,end_date,deadline,support_money1,daily_buy,discount\n";
  // The row stops after its begin date, so what a case appends starts with the end date. The case
  // that lacks a begin date has to write its row out from the start.
  const std::string coupons = columns + "9,15,2026-1-1,";
  const std::string merging = "/common/item/item_merge.csv 第3行 ";
  const std::string coupon = "common/item/activity_coupon.csv:id 9 ";
  const std::array<std::array<std::string, 3>, 21> cases{{
      {"item_merge", merges + "1,2,2,1\n", merging + "id在之前行的merge_to_id已经出现,不能再作为id！"},
      {"item_merge", merges + "2,2,5,1\n", merging + "merge_to_id在之前的id中已经出现，不能再作为merge_to_id！"},
      {"item_merge", merges + "2,0,3,1\n", merging + "count必须大于0"},
      {"item_merge", merges + "9799,2,3,1\n", merging + "id无效"},
      {"item_merge", merges + "5,2,3,1\n", merging + "id在之前行的id已经出现！"},
      {"item_merge", merges + "2,2,9799,1\n", merging + "merge_to_id无效"},
      {"item_merge", merges + "2,2,2,1\n", merging + "merge_to_id与id相同"},
      {"item_merge", merges + "2,2,3,0\n", merging + "merge_to_count必须大于0"},
      {"item_merge", merges + "2,1,3,1\n", ""},
      {"box_cloth", "item_id,item_count,channce\n1,1,0\n2,1,0\n", "/common/item/box_cloth.csv: no row has any weight"},
      {"box_cloth", "item_id,item_count,channce\n1,1,0\n2,1,1\n", ""},
      {"box_cloth", "sure_count,channce\n5,1\n", "/common/item/box_cloth.csv：第2行：保底道具必须配置rid字段！"},
      {"box_cloth", "sure_count,rid,channce\n5,7,1\n5,8,1\n",
       "/common/item/box_cloth.csv：第3行：保底次数不能相同(与第rid这7的道具相同)"},
      {"activity_coupon", columns + "9,15,,2026-1-9,2026-1-9,1,1,8\n", coupon + "请正确填写begin_date"},
      {"activity_coupon", coupons + ",2026-1-9,1,1,8\n", coupon + "请正确填写end_date"},
      {"activity_coupon", coupons + "2026-1-9,,1,1,8\n", coupon + "请正确填写deadline"},
      {"activity_coupon", coupons + "2026-1-9,2026-1-9,0,1,8\n", coupon + "至少支持一种货币"},
      {"activity_coupon", coupons + "2026-1-9,2026-1-9,1,0,8\n", coupon + "至少支持一种活动"},
      {"activity_coupon", coupons + "2026-1-9,2026-1-9,1,1,10\n", coupon + "请正确填写discount"},
      {"activity_coupon", coupons + "2026-1-9,2026-1-9,1,1,0\n", ""},
      {"item_exchange", "type,item_id,cost_item\n1,803,21\n",
       "/common/item/item_exchange.csv: item 803 is offered without its costume"},
  }};
  for (const auto& [file, text, error] : cases) {
    EXPECT_EQ(ErrorWith(Text("/common/item/", file, ".csv"), text), error) << file << ": " << text;
  }
}

// The two deadlines lie one millisecond apart, around 259200000 ms, which is three days into the
// week. The earlier one has passed and its entry stays in the list with a count of 0; the later
// one still keeps its 3.
TEST_F(ItemTest, AnEntryPastItsDeadlineLoadsEmptyAndAnUnknownItemStopsTheLogin) {
  Start();
  // Item 77 has no row. An unknown id is refused outright instead of being dropped, so a save is
  // not quietly loaded without part of its bag.
  EXPECT_THROW(core.Login(ACCOUNT, now, RichSave(R"({"item": {"inventory": [{"id": 77, "count": 1}]}})")), Error);
  Login(RichSave(R"({"item": {"inventory": [{"id": 1, "count": 3, "deadline": {"week": 2922, "msec": 259199999}},
                                            {"id": 2, "count": 3, "deadline": {"week": 2922, "msec": 259200000}}]}})"));
  EXPECT_EQ(Save()["item"], Json(R"({"inventory": [{"id": 1, "count": 0}, {"id": 2, "count": 3}]})"));
}

TEST_F(ItemTest, ABrokenEntryStopsTheLoginNamingItsMember) {
  Start();
  // Puts the entry behind a good one and returns the login's error. The broken entry is then the
  // second of the list and the messages call it [2], which shows that they count from 1.
  const auto failure = [&](std::string_view entry) -> std::string {
    try {
      core.Login(ACCOUNT, now, RichSave(Text(R"({"item": {"inventory": [{"id": 2, "count": 1}, )", entry, "]}}")));
    } catch (const Error& error) {
      return error.what();
    }
    // A login that goes through gives an empty text, which matches none of the expected errors, so
    // a broken entry that is accepted fails its case.
    return {};
  };
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"count": 1})", "item.inventory[2].id: missing"},
      {R"({"id": "x", "count": 1})", "item.inventory[2].id: not a whole number"},
      {R"({"id": 1})", "item.inventory[2].count: missing"},
      {R"({"id": 1, "count": "x"})", "item.inventory[2].count: not a whole number"},
      {R"({"id": 1, "count": -1})", "item.inventory[2].count: negative"},
  };
  for (const auto& [entry, error] : cases) EXPECT_EQ(failure(entry), error) << entry;
}

// Bound diamonds are spent before the others: 3 silk cost 15, the purse holds 4 bound ones, and
// the remaining 11 come from money3. Spent is negative where the purse gains, so selling the 3
// again brings 30 cash and 6 bound diamonds.
TEST_F(ItemTest, BuyingAndSelling) {
  Login(RichSave(R"({"base": {"money2": 4}})"));
  // A player who never held an item has no item part in the save at all, rather than an empty
  // list.
  EXPECT_TRUE(Save()["item"].IsNull());
  EXPECT_EQ(Pay(action::BUY_ITEM, {SILK, 3}), (Spent{0, 4, 11}));
  EXPECT_EQ(LoggedFields("buy_item"),
            Json(R"({"count": 3, "item": 2, "money1": 0, "money2": 4, "money3": 11, "total_count": 3})"));
  EXPECT_FALSE(Act(action::SELL_ITEM, {SILK, 4}));
  EXPECT_EQ(Pay(action::SELL_ITEM, {SILK, 3}), (Spent{-30, -6, 0}));
  EXPECT_FALSE(Act(action::BUY_ITEM, {GOLD_THREAD, 1}));
  // The sale left 6 bound diamonds, so the price may be split over both kinds; the sum of the two
  // is compared instead of either one.
  EXPECT_EQ(Pay(action::BUY_CHANNEL_HORN, 2).value().Diamonds(), 2 * CHANNEL_HORN_COST_MONEY2);
  EXPECT_FALSE(Act(action::SELL_ITEM, {ITEM_ID_CHANNEL_HORN, 1}));
  // A negative count has to be refused before the price is worked out, or the purchase would pay
  // the player.
  EXPECT_FALSE(Act(action::BUY_GARDEN_WHISPER, -1));
  EXPECT_TRUE(Act(action::BUY_GARDEN_WHISPER, 3));
  EXPECT_EQ(Held(ITEM_ID_GARDEN_WHISPER), 3);

  // The request is sent as raw JSON so that it can carry half an item, which is no whole number
  // and must not be rounded into a purchase.
  AllowUnreadableData();
  EXPECT_FALSE(ActRaw("buy_item", Json(R"({"id": 2, "count": 0.5})")));
  EXPECT_EQ(LoggedFields("sell_item"), Json(R"({"count": 3, "item": 2, "money1": 30, "money2": 6})"));
}

// Chat horns are sold from their level on: a level below it, the purse and the horns stay as they were.
TEST_F(ItemTest, ChatHornsAreSoldFromTheirLevel) {
  // The two logins differ only in level, and the logout between them makes the second start from
  // its own save, with the full 5000 bound diamonds again.
  for (const auto& [level, sold] : {std::pair{CHANNEL_HORN_BUY_LEVEL - 1, false}, {CHANNEL_HORN_BUY_LEVEL, true}}) {
    Login(RichSave(Text(R"({"base": {"level": )", level, "}}")));
    const std::optional<Spent> paid = Pay(action::BUY_CHANNEL_HORN, 2);
    EXPECT_EQ(paid, sold ? std::optional(Bound(2 * CHANNEL_HORN_COST_MONEY2)) : std::nullopt) << level;
    EXPECT_EQ(base().nMoney2, sold ? 5000 - 2 * CHANNEL_HORN_COST_MONEY2 : 5000) << level;
    EXPECT_EQ(Held(ITEM_ID_CHANNEL_HORN), sold ? 2 : 0) << level;
    Logout();
  }
}

// Five badges are asked for and one arrives. That the player has had it is remembered apart from
// the bag: after the badge is removed and the save reloaded, neither buying nor giving brings
// another, although none is held.
TEST_F(ItemTest, AUniqueItemIsGainedOnce) {
  Login();
  EXPECT_EQ(Pay(action::BUY_ITEM, {BADGE, 5}), Bound(20));
  EXPECT_EQ(Held(BADGE), 1);
  OnBoth([](Core& side) { side.Get<Me>().RemoveItem(BADGE, 1); });
  Relogin();
  EXPECT_FALSE(Act(action::BUY_ITEM, {BADGE, 1}));
  Give(BADGE);
  EXPECT_EQ(Held(BADGE), 0);
}

// The wait after a coffee is 3600 seconds: at 3599 the next is still refused, one second later it
// is taken. Three are given and two used, so the refusals do not come from an empty bag.
TEST_F(ItemTest, ATimedPotionIsTakenOneAtATime) {
  Login(RichSave(R"({"base": {"energy": 84}})"));
  Give(COFFEE, 3);
  EXPECT_FALSE(Act(action::USE_ITEM, {COFFEE, 2}));
  EXPECT_TRUE(Act(action::USE_ITEM, {COFFEE, 1}));
  Wait({.seconds = 3599});
  EXPECT_FALSE(Act(action::USE_ITEM, {COFFEE, 1}));
  Wait({.seconds = 1});
  EXPECT_TRUE(Act(action::USE_ITEM, {COFFEE, 1}));

  Give(GYM_CARD);
  // The gym card is tried at full energy to show that this does not stop its use, and that the
  // recovery clock is set to the moment of use.
  ASSERT_EQ(base().nEnergy, base().nMaxEnergy);
  EXPECT_TRUE(Act(action::USE_ITEM, {GYM_CARD, 1}));
  EXPECT_EQ(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime, now);
}

// The five packets are used up exactly: two today, two after midnight and one on the day the clock
// is set back to. The refusals in between therefore come from the daily limit and not from a lack
// of packets.
TEST_F(ItemTest, DailyUsesStartAgainAtMidnight) {
  Login();
  Give(LUCKY_PACKET, 5);
  // Two uses are left today, yet two at once are refused: this item is opened one at a time.
  EXPECT_FALSE(Act(action::USE_ITEM, {LUCKY_PACKET, 2}));
  EXPECT_EQ(Pay(action::USE_ITEM, {LUCKY_PACKET, 1}), (Spent{-500, -5, 0}));
  EXPECT_EQ(
      LoggedFields("use_item"),
      Json(
          R"({"energy": 0, "item": 306, "money1": 500, "money2": 5, "money3": 0, "open_count": 1, "total_count": 4})"));
  EXPECT_TRUE(Act(action::USE_ITEM, {LUCKY_PACKET, 1}));
  // The test starts 22 hours before midnight. After 21 hours it is still the same day, and the
  // count of uses has to survive the save and the new login.
  Relogin({.hours = 21});
  EXPECT_FALSE(Act(action::USE_ITEM, {LUCKY_PACKET, 1}));
  Wait({.hours = 1});
  EXPECT_TRUE(Act(action::USE_ITEM, {LUCKY_PACKET, 1}));
  EXPECT_TRUE(Act(action::USE_ITEM, {LUCKY_PACKET, 1}));
  EXPECT_FALSE(Act(action::USE_ITEM, {LUCKY_PACKET, 1}));
  // The stored count belongs to a day that now lies ahead. It is compared for being the same day,
  // not an earlier one, so a clock set back does not lock the item.
  Relogin({.days = -1});
  EXPECT_TRUE(Act(action::USE_ITEM, {LUCKY_PACKET, 1})) << "the uses counted are of another day, if a later one";
}

// The row grants a different amount of each kind, so a reward credited to the wrong purse shows.
// Two are used at once and each amount doubles: 1 energy becomes 2, and 7 experience becomes 14.
TEST_F(ItemTest, APotionGrantsEachOfItsRewardsAsItsOwnKind) {
  constexpr int TONIC = 9640;
  files.AppendTo("/common/item/portion.csv", Text(TONIC, ",4,全能药水,,item_306,,,,,,,,,1,2,3,4,5,,7,,,,,,,,,,,,,\n"));
  Login(RichSave(R"({"base": {"level": 10, "exp": 0, "energy": 10}})"));
  const BaseAttrib before = base();
  Give(TONIC, 2);
  ASSERT_TRUE(Act(action::USE_ITEM, {TONIC, 2}));
  EXPECT_EQ(base().nEnergy - before.nEnergy, 2);
  EXPECT_EQ(base().nMoney1 - before.nMoney1, 4);
  EXPECT_EQ(base().nMoney2 - before.nMoney2, 6);
  EXPECT_EQ(base().nMoney3 - before.nMoney3, 8);
  EXPECT_EQ(base().nFame - before.nFame, 10);
  EXPECT_EQ(base().nExp - before.nExp, 14);
}

// The last field of the row sets a limit of 2 a day, checked first because an item without a limit
// might have no uses to record. The refusal must leave no record, or a failed try would cost one
// of the day's uses.
TEST_F(ItemTest, ARefusedPotionIsNotCountedAsUsed) {
  files.AppendTo("/common/item/portion.csv", Text(BABY_EXCHANGE_ITEM_ID, ",4,奶嘴,,,,,,,,,,,,,,,,10,,,,,,,2\n"));
  Login();
  ASSERT_EQ(core.Get<Item>().GetItemSetting(BABY_EXCHANGE_ITEM_ID)->daily_use, 2);
  Give(BABY_EXCHANGE_ITEM_ID);
  EXPECT_FALSE(Act(action::USE_ITEM, {BABY_EXCHANGE_ITEM_ID, 1})) << "no child has grown up";
  EXPECT_FALSE(core.Get<Item>().GetItemUseHis(BABY_EXCHANGE_ITEM_ID));
}

// The pacifier is used as often a day as its row says, and never more than the game's own limit for it: a row's
// limit, and after it the uses a pacifier of no limit of its own is allowed.
class PacifierTest : public ItemTest, public testing::WithParamInterface<std::pair<int, int>> {};

// One pacifier more than the allowed uses is given, so the last refusal can only come from the
// limit, and that one must still be held. The grown-up child in the save is what lets the pacifier
// be used at all.
TEST_P(PacifierTest, IsUsedADayAsOftenAsItsRowSaysWithinTheGamesOwnLimit) {
  const auto [daily_use, uses] = GetParam();
  files.AppendTo("/common/item/portion.csv",
                 Text(BABY_EXCHANGE_ITEM_ID, ",4,奶嘴,,,,,,,,,,,,,,,,10,,,,,,,", daily_use, "\n"));
  Login(Patched(RichSave(), Json(R"({"baby": {"list": [{"base": {"sex": 1, "level": 21, "growup": true}}]}})")));
  Give(BABY_EXCHANGE_ITEM_ID, uses + 1);
  for (int use = 0; use < uses; ++use) EXPECT_TRUE(Act(action::USE_ITEM, {BABY_EXCHANGE_ITEM_ID, 1})) << use;
  EXPECT_FALSE(Act(action::USE_ITEM, {BABY_EXCHANGE_ITEM_ID, 1}));
  EXPECT_EQ(Held(BABY_EXCHANGE_ITEM_ID), 1);
}

// A limit of 2 in the row is used as it stands; 0 means the row sets none, and the game's own
// number applies.
INSTANTIATE_TEST_SUITE_P(ItemDailyUse, PacifierTest,
                         testing::Values(std::pair(2, 2), std::pair(0, BABY_EXCHANGE_ITEM_DAILY_USE_NUM)));

// Three gifts hold three dresses: the first is kept and the other two become 7 shards each, 14 in
// all, as the appended exchange row says. The fourth gift finds the dress owned and brings the
// shards to 21.
TEST_F(ItemTest, GiftsKeysAndPacksHandOverWhatTheyHold) {
  files.AppendTo("/common/lottery/exist_exchange.csv", "190017,,21,7\n");
  Login();
  Give(WISH_GIFT, 4);
  EXPECT_TRUE(Act(action::USE_ITEM, {WISH_GIFT, 3}));
  EXPECT_TRUE(Owns(WISH_DRESS));
  EXPECT_EQ(Held(WISH_SHARD), 14);
  EXPECT_EQ(Held(SILK), 9);
  EXPECT_TRUE(Act(action::USE_ITEM, {WISH_GIFT, 1}));
  EXPECT_EQ(Held(WISH_SHARD), 21);

  Give(INVITATION);
  EXPECT_TRUE(Act(action::USE_ITEM, {INVITATION, 1}));
  EXPECT_EQ(core.Get<Me>().JudgeTaskProperty("secret_invitation"), now);

  Give(TAILORS_PACK, 2);
  EXPECT_TRUE(Act(action::USE_ITEM, {TAILORS_PACK, 2}));
  // The counts build on the gifts above: four of them left 12 silk, and the two packs add one
  // each, which makes 14.
  EXPECT_THAT((std::array{Held(COTTON), Held(SILK), Held(LACE)}), ElementsAre(10, 14, 4));
  EXPECT_FALSE(Act(action::USE_ITEM, {COTTON, 1}));
}

// A potion's costume of each kind is given once; each further copy turns into the exchange for it.
TEST_F(ItemTest, APotionGivesACostumeOfEachKindOnceAndThenItsExchange) {
  constexpr int WARDROBE_BOX = 9641;
  constexpr int CHILDS_SKIRT = 720601;
  constexpr int TURTLENECK = 510003;
  // The 22 commas skip the columns between the picture and the costumes; a column added among them
  // in the file would shift the three ids.
  files.AppendTo("/common/item/portion.csv", Text(WARDROBE_BOX, ",4,衣橱礼盒,,item_307", std::string(22, ','),
                                                  WISH_DRESS, ",", CHILDS_SKIRT, ",", TURTLENECK, ",,,,\n"));
  files.AppendTo("/common/lottery/exist_exchange.csv",
                 Text(WISH_DRESS, ",,21,7\n", CHILDS_SKIRT, ",,21,3\n", TURTLENECK, ",,21,1\n"));
  Login();
  Give(WARDROBE_BOX, 3);
  EXPECT_TRUE(Act(action::USE_ITEM, {WARDROBE_BOX, 2}));
  EXPECT_TRUE(Owns(WISH_DRESS));
  EXPECT_TRUE(core.Get<Me>().GetBabyCostumeStatus(CHILDS_SKIRT));
  EXPECT_TRUE(core.Get<Me>().GetStarCostumeStatus(TURTLENECK));
  // The first box gives the three costumes and the second their exchanges. As 7, 3 and 1 add up
  // differently in every combination, a wrong total tells which exchange is missing.
  EXPECT_EQ(Held(WISH_SHARD), 7 + 3 + 1);
  EXPECT_TRUE(Act(action::USE_ITEM, {WARDROBE_BOX, 1}));
  EXPECT_EQ(Held(WISH_SHARD), 2 * (7 + 3 + 1));
}

// There are maps and stuff enough for two dresses, so the second try fails because the costume is
// owned already. One dress takes a map, 4 cotton, 2 silk and a gold thread, and the refused tries
// take nothing.
TEST_F(ItemTest, ADesignMapMakesItsCostumeOnce) {
  Login();
  Give(BROCADE_MAP, 2);
  Give(COTTON, 8);
  Give(SILK, 4);
  EXPECT_FALSE(Act(action::MANUFACTURE, BROCADE_MAP));
  Give(GOLD_THREAD, 2);
  EXPECT_EQ(Pay(action::MANUFACTURE, BROCADE_MAP), (Spent{500, 10, 0}));
  EXPECT_TRUE(Owns(190015));
  EXPECT_THAT((std::array{Held(BROCADE_MAP), Held(COTTON), Held(GOLD_THREAD)}), ElementsAre(1, 4, 1));
  EXPECT_FALSE(Act(action::MANUFACTURE, BROCADE_MAP));
  EXPECT_EQ(LoggedFields("manufacture"), Json(R"({"design": 201, "money1": 500, "money2": 10, "money3": 0})"));
}

// The bag holds exactly the stuff for one dress, so the map is the one thing lacking, and handing
// it over is enough to turn the refusal into a success.
TEST_F(ItemTest, NoCostumeIsMadeWithoutItsDesignMap) {
  Login();
  Give(COTTON, 4);
  Give(SILK, 2);
  Give(GOLD_THREAD);
  EXPECT_FALSE(Act(action::MANUFACTURE, BROCADE_MAP));
  EXPECT_FALSE(Owns(190015));
  Give(BROCADE_MAP);
  EXPECT_TRUE(Act(action::MANUFACTURE, BROCADE_MAP));
}

// Garden whispers cost 5 diamonds each and the brocade 500 cash and 10 diamonds: one short of either buys nothing.
TEST_F(ItemTest, NothingIsBoughtOrMadeForLessThanItsPrice) {
  Login(RichSave(R"({"base": {"money1": 499, "money2": 9, "money3": 0}})"));
  Give(BROCADE_MAP);
  Give(COTTON, 4);
  Give(SILK, 2);
  Give(GOLD_THREAD);
  EXPECT_FALSE(Act(action::BUY_GARDEN_WHISPER, 2));
  EXPECT_FALSE(Act(action::MANUFACTURE, BROCADE_MAP));
  // The 9 diamonds become 20: 10 go on the whispers and 10 are left for the dress. The next
  // refusal then comes from the cash alone, 499 against 500.
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(11); });
  EXPECT_EQ(Pay(action::BUY_GARDEN_WHISPER, 2), (Spent{0, 10, 0}));
  EXPECT_FALSE(Act(action::MANUFACTURE, BROCADE_MAP)) << "a coin short";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_EQ(Pay(action::MANUFACTURE, BROCADE_MAP), (Spent{500, 10, 0}));
  EXPECT_TRUE(Owns(190015));
}

// The 210 shards are just enough: two dresses at 100 each and two gold threads at 5 each. The
// balance of 0 at the end also shows that the refused tries before them took nothing.
TEST_F(ItemTest, ExchangingAndMerging) {
  AllowUnreadableData();
  Login();
  Give(WISH_SHARD, 210);
  EXPECT_FALSE(ActRaw("exchange_item", Record{{"type", ITEM_EXCHANGE_COSTUME}, {"id", WISH_DRESS}, {"count", 0.1}}));
  // The true price is 4294967300 shards. Wrapped to 32 bits it would be 4, which the player could
  // pay, so the price must be checked without overflow.
  EXPECT_FALSE(Act(action::EXCHANGE_ITEM, {ITEM_TYPE_STUFF_ITEM, GOLD_THREAD, 858993460})) << "5 times this wraps to 4";
  EXPECT_FALSE(Act(action::EXCHANGE_ITEM, {ITEM_TYPE_STUFF_ITEM, BROCADE_MAP, 1}));
  EXPECT_TRUE(Act(action::EXCHANGE_ITEM, {ITEM_EXCHANGE_COSTUME, WISH_DRESS, 2}));
  EXPECT_TRUE(Act(action::EXCHANGE_ITEM, {ITEM_TYPE_STUFF_ITEM, GOLD_THREAD, 2}));
  EXPECT_THAT((std::array{Held(WISH_SHARD), Held(GOLD_THREAD), Held(WISH_DRESS_DUPLICATE)}), ElementsAre(0, 2, 0));
  EXPECT_EQ(LoggedFields("exchange_item", 0),
            Json(R"({"costume": 190017, "count": 200, "item_count": 2, "stuff": 21})"));
  EXPECT_EQ(LoggedFields("exchange_item", 1), Json(R"({"count": 10, "item_count": 2, "item_id": 4, "stuff": 21})"));

  // Ten rags make one cotton: 25 give 2 and leave 5. A second merge finds no full group and is
  // refused instead of succeeding with nothing done.
  Give(RAGS, 25);
  EXPECT_TRUE(Act(action::MERGE_ITEM));
  EXPECT_THAT((std::array{Held(RAGS), Held(COTTON)}), ElementsAre(5, 2));
  EXPECT_FALSE(Act(action::MERGE_ITEM));
}

TEST_F(ItemTest, TheGardenShopTakesMoneyBeforeCoin) {
  // Pot 3 has a garden-coin price but no cash price, pot 4 has both, and pot 5 asks for garden
  // level 99. There is no row for a pot 6.
  files.Override("/common/garden/flowerpot.csv",
                 "pos,price1,price_garden_money,garden_level,fame\n1\n2\n3,,9,,50\n4,500,9,,50\n5,500,,99\n");
  files.Override("/common/garden/exchange_list.csv", "id,price_garden_money\n1,20\n");
  files.AppendTo("/common/item/garden_item.csv", "998,12,肥,,,,,,,,,,,200,,7\n999,12,肥,,,,,,,,,,,200,,,,0\n");
  Login();
  EXPECT_EQ(Pay(action::BUY_GARDEN_ITEM, {3, {}, 1}), Cash(0));
  EXPECT_EQ(base().nFame, 0) << "a pot without a money price is free, and gives nothing";
  EXPECT_TRUE(core.Get<Me>().GetGardenTub(3));
  EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {3, {}, 1})) << "the pot stands already";
  EXPECT_EQ(Pay(action::BUY_GARDEN_ITEM, {4, {}, 1}), Cash(500));
  EXPECT_EQ(base().nFame, 50);
  for (const int pot : {4, 5, 6}) EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {pot, {}, 1}));

  EXPECT_EQ(Pay(action::BUY_GARDEN_ITEM, {{}, 998, 2}), Cash(400));
  // Silk is not on the exchange list. Cotton is, at 20 coins, but the player has none yet; with 40
  // coins the same purchase goes through below.
  for (const int item : {999, SILK, COTTON}) EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {{}, item, 2}));
  OnBoth([](Core& side) { side.Get<Me>().AddGardenCoin(40); });
  EXPECT_EQ(Pay(action::BUY_GARDEN_ITEM, {{}, COTTON, 2}), Cash(0));
  EXPECT_EQ(core.Get<Me>().GetGardenCoin(), 0);
  // Four purchases succeeded, but the free pot leaves no entry, so the log starts with pot 4.
  EXPECT_EQ(Logged("buy_garden_item").size(), 3u);
  // The garden-coin price is logged times the count even where money paid.
  const Value logged[] = {
      Value(Record{{"flowerpot", 4}, {"count", 1}, {"money1", 500}, {"money2", 0}, {"money3", 0}, {"garden_coin", 9}}),
      Value(Record{{"item", 998}, {"count", 2}, {"money1", 400}, {"money2", 0}, {"money3", 0}, {"garden_coin", 14}}),
      Value(Record{{"item", COTTON}, {"count", 2}, {"money1", 0}, {"money2", 0}, {"money3", 0}, {"garden_coin", 40}})};
  for (int index = 0; index < 3; ++index) EXPECT_EQ(LoggedFields("buy_garden_item", index), logged[index]) << index;
}

// Opening only marks the roll as pending; the rewards come with the server's message. Until then a
// second opening is refused, and a message that answers no opening is refused as well.
TEST_F(ItemTest, ABoxWaitsForItsRollAndRemembersAnEarlyGuarantee) {
  Login();
  Give(SURPRISE_BOX, 11);
  EXPECT_FALSE(Receive(message::OPEN_RANDOM_BOX, {.money1 = 5})) << "nothing is pending";
  ASSERT_TRUE(Act(action::OPEN_RANDOM_BOX, {SURPRISE_BOX, 10}));
  EXPECT_FALSE(Act(action::OPEN_RANDOM_BOX, {SURPRISE_BOX, 1}));
  // The dress comes twice in one roll: the first copy is owned and the second goes into the bag as
  // a duplicate. The log has an entry for each costume.
  ASSERT_TRUE(Receive(message::OPEN_RANDOM_BOX, {{{SILK, 3}}, {WISH_DRESS, WISH_DRESS}, 0, 10, 15, now, {1}}));
  EXPECT_EQ(Held(WISH_DRESS_DUPLICATE), 1);
  const std::vector<Record> entries = Logged("use_item");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]["open_count"], 10);
  EXPECT_EQ(entries[0]["reward_item"], SILK);
  EXPECT_EQ(entries[1]["money2"], 0);

  Relogin();
  // The list sent with the first roll must survive the save. The next roll sends an empty one,
  // which replaces it rather than adding to it.
  EXPECT_THAT(core.Get<Me>().GetRandomItemOpenInfo(SURPRISE_BOX)->tbGetList, ElementsAre(1));
  ASSERT_TRUE(Act(action::OPEN_RANDOM_BOX, {SURPRISE_BOX, 1}));
  ASSERT_TRUE(Receive(message::OPEN_RANDOM_BOX));
  EXPECT_TRUE(core.Get<Me>().GetRandomItemOpenInfo(SURPRISE_BOX)->tbGetList.empty());
  EXPECT_EQ(
      LoggedFields("use_item", 0),
      Json(
          R"({"costume": 190017, "energy": 15, "item": 601, "money1": 0, "money2": 10, "open_count": 10, "reward_count": 3, "reward_item": 2, "total_count": 1})"));
  EXPECT_EQ(LoggedFields("use_item", 1),
            Json(R"({"costume": 190017, "energy": 0, "item": 601, "money1": 0, "money2": 0, "open_count": 0,
                "total_count": 1})"))
      << "only the first entry carries the count and the amounts";
}

// Only one duplicate is held, so cutting two is refused. An accepted cut waits for one answer, and
// the second message finds nothing pending and adds no cotton.
TEST_F(ItemTest, ADuplicateIsCutIntoWhatTheServerSays) {
  Login();
  Give(WISH_DRESS_DUPLICATE);
  EXPECT_FALSE(Act(action::SPLIT_COSTUME_ITEM, {WISH_DRESS_DUPLICATE, 2}));
  ASSERT_TRUE(Act(action::SPLIT_COSTUME_ITEM, {WISH_DRESS_DUPLICATE, 1}));
  ASSERT_TRUE(Receive(message::SPLIT_COSTUME_ITEM, {{11, 8}, {COTTON, 5}}));
  EXPECT_EQ(Held(COTTON), 5);
  EXPECT_EQ(Logged("split_costune_item").at(0)["item2_id"], COTTON);
  EXPECT_FALSE(Receive(message::SPLIT_COSTUME_ITEM, {{COTTON, 5}}));
  EXPECT_EQ(
      LoggedFields("split_costune_item"),
      Json(
          R"({"item1_count": 8, "item1_id": 11, "item2_count": 5, "item2_id": 1, "open_count": 1, "split_item": 803})"));
}

// The server adds what it rolled as it answers, and the phone as the answer arrives: a merge, which takes all that is
// held, waits until then.
TEST_F(ItemTest, ARollThatCrossesAMergeOnTheLinkLeavesBothSidesAlike) {
  constexpr int SCRAP = 11;  // twenty make two silk
  Login();
  Give(SCRAP, 35);
  Give(WISH_DRESS_DUPLICATE);
  ASSERT_TRUE(Act(action::SPLIT_COSTUME_ITEM, {WISH_DRESS_DUPLICATE, 1}));
  const std::vector<ItemStack> pieces{{SCRAP, 8}};
  // The server's side takes the pieces first, while the phone has yet to hear of them. A merge now
  // would work on 43 scraps there and 35 here, leaving 3 on one side and 23 on the other once the
  // pieces arrive.
  server.Sync2Client(message::SPLIT_COSTUME_ITEM.name, Encode(pieces));
  EXPECT_FALSE(Act(action::MERGE_ITEM)) << "the cut-up's pieces are on their way";
  core.Sync2Client(message::SPLIT_COSTUME_ITEM.name, Encode(pieces));
  EXPECT_TRUE(Act(action::MERGE_ITEM));
  EXPECT_EQ(Held(SCRAP), 3);

  Give(SURPRISE_BOX, 1);
  ASSERT_TRUE(Act(action::OPEN_RANDOM_BOX, {SURPRISE_BOX, 1}));
  // The 17 scraps bring the 3 left over to exactly 20, one full group. Without them the phone
  // would have nothing to merge while the server had.
  const RandomBoxReward scraps{.item = {{SCRAP, 17}}, .time = now};
  server.Sync2Client(message::OPEN_RANDOM_BOX.name, Encode(scraps));
  EXPECT_FALSE(Act(action::MERGE_ITEM)) << "the box's scraps are on their way";
  core.Sync2Client(message::OPEN_RANDOM_BOX.name, Encode(scraps));
  EXPECT_TRUE(Act(action::MERGE_ITEM));
  EXPECT_EQ(Held(SCRAP), 0);
}

// Coupon 901 serves both events, 902 the timed one and 903 the daily one. Asking for bound
// diamonds as well drops 902, and after 22 hours 903 is past its deadline.
TEST_F(ItemTest, ACouponServesOnlyItsOwnEventsMoneyAndDays) {
  Login();
  EXPECT_TRUE(core.Get<Item>().GetActivityDiscountItem("daily_buy", now).items.empty());
  for (const int coupon : {901, 902, 903}) Give(coupon);
  EXPECT_THAT(core.Get<Item>().GetActivityDiscountItem("time_limited_buy", now).items, ElementsAre(901, 902));
  EXPECT_THAT(core.Get<Item>().GetActivityDiscountItem("time_limited_buy", now, MONEY_TYPE_MONEY2).items,
              ElementsAre(901));
  EXPECT_THAT(core.Get<Item>().GetActivityDiscountItem("daily_buy", now).items, ElementsAre(901, 903));
  Wait({.hours = 22});
  EXPECT_THAT(core.Get<Item>().GetActivityDiscountItem("daily_buy", now).items, ElementsAre(901))
      << "past its deadline";

  EXPECT_EQ(core.Get<Item>().GetRealPriceUseDiscount(99, 901).price, 80);
  EXPECT_FALSE(core.Get<Item>().GetRealPriceUseDiscount(99, 901).outOfDate)
      << "without a time, no coupon is out of date";
  EXPECT_FALSE(core.Get<Item>().GetRealPriceUseDiscount(99, 901, now).outOfDate);
  // Cotton is no coupon, so the price stays as it is instead of the call failing.
  EXPECT_EQ(core.Get<Item>().GetRealPriceUseDiscount(99, COTTON).price, 99);
  EXPECT_TRUE(core.Get<Item>().GetRealPriceUseDiscount(99, 903, now).outOfDate);
}

// A coupon is valid from the day of its first date to the day of its last, days turning at 00:00 UTC: one that starts
// tomorrow is out of date until midnight, one that ends today is good until then.
TEST_F(ItemTest, ACouponIsValidFromItsFirstDayToItsLast) {
  constexpr int TOMORROWS = 777001;
  constexpr int TODAYS = 777002;
  files.AppendTo("/common/item/activity_coupon.csv",
                 Text(TOMORROWS, ",15,券,,item_901,3,,,,,,,,2026-01-06,2035-12-31,2035-12-31,,1,,,1,,5\n", TODAYS,
                      ",15,券,,item_901,3,,,,,,,,2025-01-01,2026-01-05,2035-12-31,,1,,,1,,5\n"));
  Login();
  Give(TOMORROWS);
  Give(TODAYS);
  const auto usable = [&] { return core.Get<Item>().GetActivityDiscountItem("daily_buy", now).items; };
  const auto outOfDate = [&](int coupon) {
    return core.Get<Item>().GetRealPriceUseDiscount(99, coupon, now).outOfDate;
  };
  // The waits add up: 0, then 79199 seconds, then one more below, which makes the 22 hours to
  // midnight. The last second before the turn and the first after it are both checked.
  for (const Number seconds : {0, 22 * 3600 - 1}) {
    Wait({.seconds = seconds});
    EXPECT_THAT(usable(), ElementsAre(TODAYS)) << seconds;
    EXPECT_TRUE(outOfDate(TOMORROWS)) << seconds;
    EXPECT_FALSE(outOfDate(TODAYS)) << seconds;
  }
  Wait({.seconds = 1});
  EXPECT_THAT(usable(), ElementsAre(TOMORROWS));
  EXPECT_FALSE(outOfDate(TOMORROWS));
  EXPECT_TRUE(outOfDate(TODAYS));
  // The price and the date are answered apart, so a caller has to look at outOfDate itself. Half
  // of 99 is 49.5, and the expected 50 fits rounding up.
  EXPECT_EQ(core.Get<Item>().GetRealPriceUseDiscount(99, TODAYS, now).price, 50) << "the price is lowered all the same";
}

}  // namespace
}  // namespace perlan::core

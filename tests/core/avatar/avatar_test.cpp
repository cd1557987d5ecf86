/*
 * Checks the wardrobe rules from settings to save: which costumes go together, which settings stop
 * a start, how purchases are priced and logged, and how outfits, suits and used-up pieces behave.
 * The player cases log in with a save, act through Act, Pay or direct calls on Me, and then read
 * Me or the log; a Relogin in between shows what survives being saved. Cases that alter a settings
 * file do so through files before Start or Login. The costume class table and the column decoding
 * are tested without a player, the table against a plain map and a plain sort.
 */
#include "core/avatar/avatar.h"

#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "core/player/protocol.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr int WHITE_DRESS = 190001;
constexpr int FLORAL_DRESS = 190002;  // 100 cash
constexpr int GALA_DRESS = 190005;    // 99 diamonds, from level 5
constexpr int TANGO_DRESS = 190016;   // comes with the bodies 290031 to 290033
// The shirt and the jeans are worn after a plain Login without being granted by Own first, while
// the dresses have to be bought or granted.
constexpr int SHIRT = 150001;
constexpr int JEANS = 130001;
constexpr int SHOES = 410001;
// Used as a piece that is refused even though the player owns it.
constexpr int MENS_SHIRT = 510001;
// The number in the name is the percentage still paid, so 70 is the better ticket: 99 diamonds
// become 69.
constexpr int DIAMOND_TICKET_90 = 113;
constexpr int DIAMOND_TICKET_70 = 114;
// These are rows of the make-up settings, not costume ids; one row can stand for several costumes,
// as the doll face does for 300007, 300009 and another tone.
constexpr int DOLL_FACE_ROW = 4;  // three tones at 200 cash each
constexpr int PHOENIX_EYES_ROW = 7;
constexpr int STARRY_EYES_ROW = 8;  // for 40 diamonds, from level 5
// A full outfit of suit 1. The first piece, 290028, belongs to no suit itself but may be worn with
// the others.
const WornList FAIRY{290028, 190019, 390003, 340007, 410007};

class AvatarTest : public GoodsTest {};

TEST_F(AvatarTest, OnlyMarksBelowTheDiagonalPartTwoClasses) {
  Start();
  EXPECT_TRUE(core.Get<Avatar>().CostumeCompossible(SHIRT, JEANS));
  // The dress and the jeans are asked in both orders, because the file marks a pair on one side of
  // the diagonal only and the answer must not depend on the order. Two costumes of one class clash
  // as well, and so does an id the catalogue lacks, here 7.
  EXPECT_FALSE(core.Get<Avatar>().CostumeCompossible(WHITE_DRESS, JEANS));
  EXPECT_FALSE(core.Get<Avatar>().CostumeCompossible(JEANS, WHITE_DRESS));
  EXPECT_FALSE(core.Get<Avatar>().CostumeCompossible(WHITE_DRESS, FLORAL_DRESS));
  EXPECT_FALSE(core.Get<Avatar>().CostumeCompossible(WHITE_DRESS, 7));

  // The sorted order is not the order of the ids: 390001 comes first and 348012 last, with the
  // shirt, the smallest id, in between.
  WornList outfit{348012, SHIRT, 290001, 390001};
  core.Get<Avatar>().SortCostumeList(outfit);
  EXPECT_THAT(outfit, ElementsAre(390001, 290001, SHIRT, 348012));
  EXPECT_EQ(core.Get<Avatar>().GetCostumeSetting(340034)->picture, "image/avatar/hairstyle/hairstyle_common_6/");
  EXPECT_EQ(core.Get<Avatar>().GetSpecialAvatar2Suit(190019), 1);
  EXPECT_FALSE(core.Get<Avatar>().GetSpecialAvatar2Suit(290028)) << "an extra piece";
}

TEST_F(AvatarTest, AMarkAboveTheDiagonalChangesNothing) {
  // The new row for class 1 marks its cells across the whole width, and still a body goes with the
  // jeans.
  files.AppendTo("/common/avatar/matching.csv", "1,x,x,x,x,x,x,x,x,x\n");
  Start();
  EXPECT_TRUE(core.Get<Avatar>().CostumeCompossible(290001, JEANS));
}

TEST_F(AvatarTest, BrokenSettingsStopTheStart) {
  EXPECT_THAT(ErrorWith("/common/avatar/buyable.csv", "510001\n"), HasSubstr("not a female costume"));
  // The table names class 1 alone, so the other classes of the catalogue are left without a row.
  EXPECT_THAT(ErrorWith("/common/avatar/matching.csv", "classid,1\n1\n"), HasSubstr("no row for class"));
  // A suit needs a name and at least one costume; each of these two rows lacks one of them and is
  // otherwise well formed.
  EXPECT_THAT(ErrorWith("/common/avatar/special_suit.csv", "id,name,suit_1\n4,,190001\n"),
              HasSubstr("id为 4 的套装没有名字"));
  EXPECT_THAT(ErrorWith("/common/avatar/special_suit.csv", "id,name\n4,空\n"), HasSubstr("至少要有一件服饰"));
}

// A costume's flag cells are set by anything but 0, while a gift of bodies is set by any filled cell, 0 among them;
// a row without them needs level 1 and rank 1 and has no description.
TEST(CostumeColumnsTest, FlagCellsAndDefaults) {
  // Cells are spliced in right after the picture, so a caller's text has to begin with a comma or
  // be empty.
  const auto row = [](std::string_view cells) {
    return Decode<CostumeSetting>(test::Json(Text(R"({"id": 1, "classid": 19, "picture": "p")", cells, "}")),
                                  Place::InSettings("row"));
  };
  for (const auto& [cell, set] : {std::pair<std::string_view, bool>{"0", false}, {"1", true}, {R"("yes")", true}}) {
    const CostumeSetting costume = row(Text(R"(, "no_news": )", cell, R"(, "outline": )", cell, R"(, "audit": )", cell,
                                            R"(, "start": )", cell, R"(, "gift_body": )", cell));
    EXPECT_EQ(std::tuple(costume.no_news, costume.outline, costume.audit, costume.start),
              std::tuple(set, set, set, set))
        << cell;
    EXPECT_TRUE(costume.gift_body) << cell;
  }
  const CostumeSetting plain = row("");
  EXPECT_EQ(std::tuple(plain.no_news, plain.outline, plain.audit, plain.start, plain.gift_body),
            std::tuple(false, false, false, false, false));
  EXPECT_EQ(std::tuple(plain.desc, plain.req_lv, plain.req_rank, plain.req_vip, plain.level),
            std::tuple("", 1, 1, 0, 0));
}

// A later row with an id replaces the earlier one, for the lookups by id and the list on sale alike.
TEST_F(AvatarTest, ACostumeReadAgainIsItsLaterRowEverywhere) {
  // The two ids are mirror images: 150098 ends as a man's costume of class 15, 150099 as a woman's
  // of class 19. A lookup that kept the first row would get both wrong.
  files.AppendTo("/common/avatar/costume.csv", "150098,19,1,女款,women\n150098,15,2,男款,men\n");
  files.AppendTo("/common/avatar/costume.csv", "150099,15,2,男款,men\n150099,19,1,女款,women,,,,,,,,,,,,,1\n");
  EXPECT_THAT(ErrorWith("/common/avatar/buyable.csv", "150098\n"), HasSubstr("not a female costume"));
  // No row has the id 150097, so both the sale list and the make-up settings must name it as
  // missing rather than skip it.
  EXPECT_THAT(ErrorWith("/common/avatar/buyable.csv", "150097\n"), HasSubstr("no such costume"));
  EXPECT_THAT(ErrorWith("/common/avatar/diy.csv", "id,costume1\n22,150097\n"), HasSubstr("costume1: no such costume"));

  files.AppendTo("/common/avatar/buyable.csv", "150099\n");
  files.AppendTo("/common/avatar/diy.csv", "22,150099,,\n");
  Start();
  EXPECT_EQ(core.Get<Avatar>().GetCostumeClass(150099), 19);
  EXPECT_EQ(core.Get<Avatar>().GetCostumeSetting(150099)->name, "女款");
  EXPECT_EQ(core.Get<Avatar>().GetCostumeClass(150098), 15);
  EXPECT_TRUE(core.Get<Avatar>().GetBuyableList(150099));
  // Only the later row fills this cell, so the flag shows that the whole row was replaced and not
  // just its class and name.
  EXPECT_TRUE(core.Get<Avatar>().GetCostumeSetting(150099)->audit);
  EXPECT_TRUE(core.Get<Avatar>().GetDiyList(19).contains(22)) << "filed under the later row's class";
}

// Ids that crowd together in the table's slots, and the ends of the range, are each found with their own class, a
// later pair with an id holds, and an id without a pair has none; against a plain map of the same pairs.
TEST(CostumeClassTable, FindsEachIdsClassAndNothingForOthers) {
  std::vector<std::pair<int, int>> pairs;
  for (int n = 0; n < 700; ++n) pairs.emplace_back(190001 + n, 19);    // a run, as a class's costumes come
  // Ids such as 0, 4096 and 8192 share their low twelve bits, which would pile them up in a table
  // that picks a slot by the low bits alone.
  for (int n = 0; n < 700; ++n) pairs.emplace_back(n << 12, n % 40);   // strides of a power of two
  for (int n = 0; n < 300; ++n) pairs.emplace_back(-n * 4096, n % 7);  // and of their negatives
  for (const int id : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) pairs.emplace_back(id, 5);
  // These repeat every seventh id of the run above, from 190001 to 190344, with class 15 in place
  // of 19.
  for (int n = 0; n < 50; ++n) pairs.emplace_back(190001 + n * 7, 15);  // read again with another class
  // The sort has to be stable: pairs with the same id must keep the order they were read in, or
  // the later class would no longer be the last one and could not win.
  std::ranges::stable_sort(pairs, {}, &std::pair<int, int>::first);
  const CostumeClassTable table(pairs);
  const std::map<int, int> expected = [&] {
    std::map<int, int> byId;
    // Assigning through the index overwrites, so the map too ends with the last class given for an
    // id.
    for (const auto& [id, classid] : pairs) byId[id] = classid;
    return byId;
  }();

  for (const auto& [id, classid] : expected) EXPECT_EQ(table.Find(id), classid) << id;
  // Near misses: the ids just outside the run of 190001 to 190700, the neighbours of the strides,
  // and one below the largest int.
  for (const int id : {190000, 190701, 1, 4095, 4097, -4097, std::numeric_limits<int>::max() - 1}) {
    EXPECT_EQ(table.Find(id), std::nullopt) << id;
  }
  // 190008 is 190001 + 7 and was read again as class 15; its neighbour 190009 was not and keeps
  // 19.
  EXPECT_EQ(table.Find(190008), 15);
  EXPECT_EQ(table.Find(190009), 19);
  // A table without pairs must answer too, and 0 must not be taken for the mark of an empty slot.
  EXPECT_EQ(CostumeClassTable().Find(0), std::nullopt);
  EXPECT_EQ(CostumeClassTable(std::vector<std::pair<int, int>>{{7, 1}}).Find(8), std::nullopt);
}

// A wardrobe comes in the order obtained, repeats and ids the catalogue lacks among them, and is put in id order with
// each id once, against a plain sort. The catalogue's ids span several words of marks, at both ends of the range.
TEST(CostumeClassTable, PutsAnyWardrobeInOrder) {
  std::vector<std::pair<int, int>> pairs;
  // The ids run from 190001 to 190598 in steps of three, so that most numbers between them are
  // unknown to the catalogue.
  for (int n = 0; n < 200; ++n) pairs.emplace_back(190001 + n * 3, 19);
  pairs.emplace_back(190004, 20);  // read again
  for (const int id : {std::numeric_limits<int>::min(), -5, std::numeric_limits<int>::max()}) pairs.emplace_back(id, 5);
  std::ranges::stable_sort(pairs, {}, &std::pair<int, int>::first);
  const CostumeClassTable table(pairs);

  // The cases cover an empty wardrobe, a single id, repeats, known and unknown ids mixed (190190
  // is in the catalogue, 190191 is not), both ends of the range, and a wardrobe wholly unknown to
  // it.
  const std::vector<int> cases[] = {
      {},
      {190004},
      {190598, 190001, 190004, 190001, 190598},
      {190002, 7, 190001, 190002, -5, 7, std::numeric_limits<int>::max(), 190191, 190190},
      {std::numeric_limits<int>::max(), 190301, std::numeric_limits<int>::min(), 190598, 190595, 1, 190001},
      {3, 2, 1, 2},
  };
  for (const std::vector<int>& wardrobe : cases) {
    std::vector<int> expected = wardrobe;
    std::ranges::sort(expected);
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(table.Sorted(wardrobe), expected) << testing::PrintToString(wardrobe);
  }
  // With no catalogue at all, the order and the removal of repeats still hold.
  EXPECT_EQ(CostumeClassTable().Sorted(std::vector{4, 2, 4}), (std::vector{2, 4}));
}

TEST_F(AvatarTest, TheOldSaveFormLoadsAndGetsABodyThatItDoesNotOwn) {
  // Here the costumes are a bare list. Id 77 is not in the catalogue, yet it stays worn, and as
  // neither piece is a body the default one is put on.
  Login(RichSave(R"({"costume": [{"id": 190001, "wear": true, "like": true}, {"id": 77, "wear": true}]})"));
  EXPECT_THAT(core.Get<Me>().GetWearing(), ElementsAre(WHITE_DRESS, 77, DEFAULT_BODY));
  // Saving turns the bare list into the newer form with its list inside. The default body is worn
  // but absent from the list, so wearing it does not make it owned.
  EXPECT_EQ(Save()["costume"], Json(R"({"list": [{"id": 190001, "wear": true, "like": true}, {"id": 77, "wear": true}],
                                        "last_wearing": [], "buy_set": 0})"));
}

// A saved costume's flag is set by any value but false, 0 and the empty text too, and a member it does not know is
// passed over; each form of the save reads alike.
TEST_F(AvatarTest, ASavedCostumesFlagsAreSetByAnyValueButFalse) {
  for (const char* form : {R"({"costume": {"list": %s}})", R"({"costume": %s})"}) {
    // The first costume has 0 and an empty text for its flags, the third a text and an unknown
    // member. Null is the exception among the values: 190016 is owned but not worn, just as if the
    // flag were missing.
    const std::string list = R"([{"id": 190001, "wear": 0, "like": ""}, {"id": 190002, "wear": false, "like": false},
                                 {"like": true, "id": 190005, "wear": "no", "colour": 3}, {"id": 190016, "wear": null}])";
    std::string save = form;
    save.replace(save.find("%s"), 2, list);
    Login(RichSave(save));
    EXPECT_THAT(core.Get<Me>().GetWearing(), ElementsAre(WHITE_DRESS, GALA_DRESS, DEFAULT_BODY)) << form;
    EXPECT_THAT(core.Get<Me>().GetLikeCostume(), ElementsAre(WHITE_DRESS, GALA_DRESS)) << form;
    EXPECT_THAT(core.Get<Me>().GetCostumeList(), ElementsAre(WHITE_DRESS, FLORAL_DRESS, GALA_DRESS, TANGO_DRESS))
        << form;
    Logout();
  }
}

// A saved list comes in the order obtained, repeats and all; the statuses are by id as costumes come and go.
TEST_F(AvatarTest, TheStatusesAreByIdWhateverTheOrderOfTheList) {
  Login(RichSave(R"({"costume": {"list": [{"id": 190002}, {"id": 510025}, {"id": 150001, "wear": true},
                                           {"id": 190002}, {"id": 130001, "wear": true}]},
                     "star": {}})"));
  Own({WHITE_DRESS, GALA_DRESS});
  EXPECT_THAT(core.Get<Me>().GetHoldCostume(),
              ElementsAre(Pair(JEANS, AVATAR_COSTUME_WEAR), Pair(SHIRT, AVATAR_COSTUME_WEAR),
                          Pair(WHITE_DRESS, AVATAR_COSTUME_HOLD), Pair(FLORAL_DRESS, AVATAR_COSTUME_HOLD),
                          Pair(GALA_DRESS, AVATAR_COSTUME_HOLD), Pair(DEFAULT_BODY, AVATAR_COSTUME_WEAR)))
      << "the star's shirt went back to the stars, and the body is worn unowned";
  EXPECT_FALSE(core.Get<Me>().GetCostumeStatus(510025));

  // Putting on the dress takes off the shirt, whose status must fall back to held while the dress
  // turns to worn.
  Wear({WHITE_DRESS});
  EXPECT_EQ(core.Get<Me>().GetCostumeStatus(SHIRT), AVATAR_COSTUME_HOLD);
  EXPECT_EQ(core.Get<Me>().GetCostumeStatus(WHITE_DRESS), AVATAR_COSTUME_WEAR);
  Relogin();
  // The map is read only after a single status was asked, so both ways of reading must agree on a
  // freshly loaded save.
  const CostumeStatusMap& statuses = core.Get<Me>().GetHoldCostume();
  EXPECT_EQ(core.Get<Me>().GetCostumeStatus(WHITE_DRESS), AVATAR_COSTUME_WEAR);
  EXPECT_EQ(statuses.at(WHITE_DRESS), AVATAR_COSTUME_WEAR);
  EXPECT_EQ(statuses.count(FLORAL_DRESS), 1u);
  EXPECT_FALSE(core.Get<Me>().GetCostumeStatus(510025));
  EXPECT_EQ(statuses.count(510025), 0u);
  // An id without a status throws here and is not inserted; the size below stays at six, the five
  // owned costumes and the default body.
  EXPECT_THROW(statuses.at(510025), std::out_of_range);
  EXPECT_EQ(statuses.size(), 6u) << "asking adds nothing";
}

TEST_F(AvatarTest, ATicketMustBeHeldAndNoWorseThanTheVipDiscount) {
  LoginVip(1);
  EXPECT_FALSE(Act(action::COSTUME_BUY, {GALA_DRESS, DIAMOND_TICKET_70})) << "not held";
  Give(DIAMOND_TICKET_90);
  Give(DIAMOND_TICKET_70);
  // A ticket for 0.9 would cost more than the 0.85 this VIP level gives anyway, so the purchase is
  // refused instead of wasting it.
  EXPECT_FALSE(Act(action::COSTUME_BUY, {GALA_DRESS, DIAMOND_TICKET_90})) << "worse than 0.85";
  EXPECT_FALSE(Act(action::COSTUME_BUY, {FLORAL_DRESS, DIAMOND_TICKET_70})) << "for other money";

  // The ticket replaces the VIP discount and is not added to it: 99 x 0.7 is 69.3, paid as 69.
  // With both it would be about 58.
  EXPECT_EQ(Pay(action::COSTUME_BUY, {GALA_DRESS, DIAMOND_TICKET_70}), Bound(69));
  EXPECT_EQ(Held(DIAMOND_TICKET_70), 0);
  EXPECT_EQ(core.Get<Me>().GetNews().size(), 1u);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 69);
  EXPECT_EQ(
      LoggedFields("buy_costume", 0),
      Json(
          R"({"cost_item_count": 1, "cost_item_id": 114, "costume": 190005, "money1": 0, "money2": 69, "money3": 0})"));

  // Without a ticket the VIP discount applies: 100 x 0.85 is 85 cash.
  EXPECT_EQ(Pay(action::COSTUME_BUY, {FLORAL_DRESS}), Cash(85));
  EXPECT_FALSE(Act(action::COSTUME_BUY, {FLORAL_DRESS})) << "owned";
  EXPECT_FALSE(Act(action::COSTUME_BUY, {190006})) << "needs rank 2";
  EXPECT_FALSE(Act(action::COSTUME_BUY, {TANGO_DRESS})) << "not sold in the wardrobe";
}

TEST_F(AvatarTest, ThePurchaseIsLoggedWithTheRankBeforeItsFame) {
  // The save stands at 99 fame, close enough to the next rank that the fame of this one purchase
  // reaches it.
  Login(RichSave(R"({"base": {"fame": 99}})"));
  ASSERT_TRUE(Act(action::COSTUME_BUY, {FLORAL_DRESS}));
  EXPECT_EQ(base().nRank, 2);
  EXPECT_EQ(LoggedFields("buy_costume", 0), Json(R"({"costume": 190002, "money1": 100, "money2": 0, "money3": 0})"));
}

TEST_F(AvatarTest, MakeUpIsBoughtInEveryToneOrNotAtAll) {
  Login();
  Give(111);
  EXPECT_FALSE(Act(action::DIY_BUY, {{DOLL_FACE_ROW}, 111})) << "a ticket is for one costume";
  // The same row twice in one purchase is refused, or its pieces would be paid for twice.
  EXPECT_FALSE(Act(action::DIY_BUY, {{PHOENIX_EYES_ROW, PHOENIX_EYES_ROW}}));
  EXPECT_FALSE(Act(action::DIY_BUY, {{PHOENIX_EYES_ROW, 2}})) << "the oval face is owned";
  EXPECT_FALSE(Act(action::DIY_BUY, {}));

  const Number fame = base().nFame;
  // Three tones at 200 make 600 for the face, and the eyes add another 600.
  EXPECT_EQ(Pay(action::DIY_BUY, {{DOLL_FACE_ROW, PHOENIX_EYES_ROW}}), Cash(1200));
  EXPECT_TRUE(Owns(300007) && Owns(300009) && Owns(310003));
  ASSERT_EQ(Logged("buy_diy").size(), 4u);
  // One record is written per piece, three tones and then the eyes. Each purchase is logged with
  // its total, so the eyes' record shows 1200 and not their own 600.
  EXPECT_EQ(LoggedFields("buy_diy", 3), Json(R"({"diy": 310003, "money1": 1200, "money2": 0, "money3": 0})"));
  EXPECT_EQ(base().nFame, fame + 3 * 2 + 6) << "make-up for cash gives its fame at once, without news";
  EXPECT_TRUE(core.Get<Me>().GetNews().empty());

  // Make-up for diamonds makes news, which holds its fame.
  ASSERT_TRUE(Act(action::DIY_BUY, {{STARRY_EYES_ROW}}));
  ASSERT_EQ(Count(core.Get<Me>().GetNews()), 1);
  const NewsRecord& news = core.Get<Me>().GetNews().begin()->second;
  // The 20 fame sits in the news record; the player's own fame, checked next, is still only 12
  // above the start.
  EXPECT_EQ(std::tuple(news.nType, news.nCostumeId, news.nFame), std::tuple(NEWS_DIY, 310004, 20));
  EXPECT_EQ(base().nFame, fame + 12);
}

// Make-up of any price is logged, down to a single diamond.
TEST_F(AvatarTest, MakeUpForOneDiamondIsLogged) {
  constexpr std::string_view COSTUMES = "/common/avatar/costume.csv";
  // Only the price cell changes, from 40 to 1. The text must match the row in the file exactly, or
  // the price stays at 40 and the check of the log fails.
  files.Override(COSTUMES, ReplaceAll(*files.GetSetting(COSTUMES), "310004,4,1,星空眼妆,eyes_common_4,,40,",
                                      "310004,4,1,星空眼妆,eyes_common_4,,1,"));
  Login();
  ASSERT_TRUE(Act(action::DIY_BUY, {{STARRY_EYES_ROW}}));
  EXPECT_EQ(LoggedFields("buy_diy"), Json(R"({"diy": 310004, "money1": 0, "money2": 1, "money3": 0})"));
}

TEST_F(AvatarTest, MakeUpAndSlotsAreRefusedOneShortOfTheirPrice) {
  // The face and the eyes cost 1200 together, so 1199 must buy neither. The other two purses are
  // empty, which keeps them from covering the gap.
  Login(RichSave(R"({"base": {"money1": 1199, "money2": 0, "money3": 0}})"));
  EXPECT_FALSE(Act(action::DIY_BUY, {{DOLL_FACE_ROW, PHOENIX_EYES_ROW}}));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_TRUE(Act(action::DIY_BUY, {{DOLL_FACE_ROW, PHOENIX_EYES_ROW}}));

  // The purse for diamonds was empty, so this leaves it exactly one short of a slot's price.
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(COSTUME_SET_EXTEND_COST_MONEY2 - 1); });
  EXPECT_FALSE(Act(action::EXTEND_COSTUME_SET));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::EXTEND_COSTUME_SET));
}

TEST_F(AvatarTest, OutfitsFillTheirSlotsInOrder) {
  Login();
  Own({WHITE_DRESS, MENS_SHIRT});
  const WornList outfit{SHIRT, JEANS};
  // In turn: nothing worn, a dress that clashes with the jeans, a dress not owned, a man's shirt
  // although owned, and the same shirt twice.
  for (const WornList& bad : {WornList{}, {WHITE_DRESS, JEANS}, {FLORAL_DRESS}, {MENS_SHIRT}, {SHIRT, SHIRT}}) {
    EXPECT_FALSE(Act(action::CHANGE_COSTUME_SET, {.wearing = bad}));
  }
  // Slot 1 holds no outfit yet, and a name alone cannot create one.
  EXPECT_FALSE(Act(action::CHANGE_COSTUME_SET, {.index = 1, .name = "空的"}));
  // An index past the filled slots does not leave a gap: the outfit goes into the next free slot,
  // so after one more save both are full.
  EXPECT_TRUE(Act(action::CHANGE_COSTUME_SET, {.index = 7, .wearing = outfit}));
  EXPECT_TRUE(Act(action::CHANGE_COSTUME_SET, {.wearing = outfit}));
  EXPECT_FALSE(Act(action::CHANGE_COSTUME_SET, {.wearing = outfit})) << "both slots are in use";
  EXPECT_EQ(Pay(action::EXTEND_COSTUME_SET), Bound(COSTUME_SET_EXTEND_COST_MONEY2));
  EXPECT_TRUE(Act(action::CHANGE_COSTUME_SET, {.wearing = outfit}));

  // The limit is six characters, not bytes; the accepted name already takes 18 bytes in UTF-8.
  // Renaming without an outfit leaves the saved one as it was.
  EXPECT_FALSE(Act(action::CHANGE_COSTUME_SET, {.index = 1, .name = "一二三四五六七"}));
  EXPECT_TRUE(Act(action::CHANGE_COSTUME_SET, {.index = 1, .name = "一二三四五六"}));
  Relogin();
  ASSERT_EQ(core.Get<Me>().GetCostumeSet().size(), 3u);
  EXPECT_EQ(core.Get<Me>().GetCostumeSet()[0].sName, "一二三四五六");
  EXPECT_EQ(core.Get<Me>().GetCostumeSet()[0].tbCostume, outfit);
  EXPECT_EQ(LoggedFields("extend_costume_set", 0), Json(R"({"costume_set": 1, "money2": 30, "money3": 0})"));
}

TEST_F(AvatarTest, NoSlotIsSoldBeyondTheMaximum) {
  Login(RichSave(Text(R"({"costume": {"buy_set": )", COSTUME_SET_MAX_COUNT, "}}")));
  EXPECT_FALSE(Act(action::EXTEND_COSTUME_SET));
}

TEST_F(AvatarTest, ASpecialSuitTakesOnlyItsPiecesAndItsFreeClasses) {
  Login();
  Own({190019, 390003, 340007, 410007});
  WornList outfit = FAIRY;
  // 310001 is no piece of the suit but of a class the suit leaves free, so it may join, while the
  // ordinary shoes below may not.
  outfit.push_back(310001);
  EXPECT_TRUE(Act(action::CHANGE_COSTUME_SET, {.id = 1, .wearing = outfit}));
  EXPECT_EQ(core.Get<Me>().GetCostumeSpecialSet(1)->tbCostume, outfit);
  EXPECT_FALSE(Act(action::CHANGE_COSTUME_SET, {.id = 1, .wearing = WornList{190019, SHOES}}));
  EXPECT_FALSE(Act(action::CHANGE_COSTUME_SET, {.id = 2, .wearing = outfit}));
  // Only a hairstyle is given, and the other classes are filled with ordinary pieces: the plain
  // shoes are chosen although the suit's own pair is owned.
  EXPECT_THAT(core.Get<Avatar>().SupplyAvatar({340007}), ElementsAre(340007, 290003, 300003, 310001, 330017, SHOES));
}

// A suit's own piece never fills a missing class, even when the player owns it and the last first look lists it.
TEST_F(AvatarTest, ASuitPieceIsNeverSuppliedForAMissingClass) {
  constexpr std::string_view LOOKS = "/common/player/init_costume.csv";
  constexpr int FAIRY_SHOES = 410007;
  files.Override(LOOKS, Text(files.GetSetting(LOOKS).value(), FAIRY_SHOES, "\n", FAIRY_SHOES, "\n"));
  Login();
  Own({FAIRY_SHOES});
  // Guards the test itself: were the shoes no suit piece, the result below would prove nothing.
  ASSERT_TRUE(core.Get<Avatar>().GetSpecialAvatar2Suit(FAIRY_SHOES));
  EXPECT_THAT(core.Get<Avatar>().SupplyAvatar({340007}), ElementsAre(340007, 290003, 300003, 310001, 330017, SHOES));
}

TEST_F(AvatarTest, TheLastOutfitIsTheLastWithoutASuit) {
  Login();
  Own({190019, 390003, 340007, 410007});
  const WornList first = core.Get<Me>().GetWearing();
  Wear(FAIRY);
  Wear({SHIRT});
  // Changing from the fairy suit to the shirt does not store the suit, so the outfit worn before
  // it remains the last one.
  EXPECT_EQ(core.Get<Me>().GetLastWearing(), first);
  EXPECT_THAT(core.Get<Me>().GetWearing(), ElementsAre(SHIRT, DEFAULT_BODY));
  EXPECT_EQ(core.Get<Me>().GetCostumeStatus(JEANS), AVATAR_COSTUME_HOLD);
  EXPECT_FALSE(core.Get<Me>().SetWearing({DEFAULT_BODY, SHIRT})) << "the same in another order";

  // A change that others see marks the public profile; the same outfit again changes nothing.
  EXPECT_FALSE(Act(action::CHANGE_WEARING, {SHIRT, DEFAULT_BODY}));
  EXPECT_FALSE(core.Get<Me>().IsUpdatePublic());
  ASSERT_TRUE(Act(action::CHANGE_WEARING, first));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic());
  EXPECT_EQ(core.Get<Me>().GetWearing(), first);
}

// A later row of the same costume replaces the earlier one, also in whether it is a body of a style.
TEST_F(AvatarTest, TheLastRowOfACostumeDecidesWhetherItComesAsABody) {
  // The two rows swap roles: 290033 becomes a shirt of class 15, and the shirt becomes a body of
  // the dress's style. The gift list must follow both changes.
  files.AppendTo("/common/avatar/costume.csv",
                 "290033,15,1,衬衫,shirt_common_9\n"
                 "150001,1,1,起舞,body_common_34,,,,1,,,,,,,,,,,11\n");
  Start();
  const std::span<const int> bodies =
      core.Get<Avatar>().GetGiftBodies(*core.Get<Avatar>().GetCostumeSetting(TANGO_DRESS));
  EXPECT_THAT(std::vector(bodies.begin(), bodies.end()), ElementsAre(SHIRT, 290031, 290032));
}

TEST_F(AvatarTest, ACostumeBringsItsBodiesAndASecondCopyItsDuplicate) {
  Login();
  Own({290031, 290032});
  // There is no price yet, with the dress and its third body still missing.
  EXPECT_FALSE(core.Get<Avatar>().GetOwnBodyPrice(TANGO_DRESS));
  // 190017 is gained twice, and the second copy turns into one item 803 instead of another
  // costume.
  Own({TANGO_DRESS, 190017, 190017});
  EXPECT_TRUE(Owns(290033));
  EXPECT_EQ(core.Get<Avatar>().GetOwnBodyPrice(TANGO_DRESS), 180);
  EXPECT_EQ(Held(803), 1);

  EXPECT_FALSE(Act(action::MARK_LIKE_COSTUME, {WHITE_DRESS, true}));
  EXPECT_TRUE(Act(action::MARK_LIKE_COSTUME, {TANGO_DRESS, true}));
  Relogin();
  EXPECT_THAT(core.Get<Me>().GetLikeCostume(), ElementsAre(TANGO_DRESS));
  EXPECT_TRUE(Act(action::MARK_LIKE_COSTUME, {TANGO_DRESS, false}));
  EXPECT_FALSE(core.Get<Me>().GetLikeCostume(TANGO_DRESS));
}

// What dyeing used up stays listed but counts as not owned: a hairstyle worn reads as the default one, any other
// piece as itself, it can't be put on, and gaining it again only lifts the mark.
TEST_F(AvatarTest, ACostumeUsedUpByDyeingIsListedButNotOwned) {
  constexpr int LONG_CURLS = 340002;  // a hairstyle
  Login();
  Own({LONG_CURLS});
  Wear({LONG_CURLS, SHIRT, DEFAULT_BODY});
  // The marks are patched into the save that Logout returns, so the next login finds both pieces
  // worn and used up at once.
  Login(Patched(Logout(), Json(R"({"ranse": {"biaojilist": [{"id": 340002}, {"id": 150001}]}})")));
  EXPECT_THAT(core.Get<Me>().GetWearing(), testing::UnorderedElementsAre(DEFAULT_HAIR, SHIRT, DEFAULT_BODY));
  EXPECT_FALSE(core.Get<Me>().GetCostumeStatus(LONG_CURLS));
  EXPECT_EQ(core.Get<Me>().GetCostumeStatus(JEANS), AVATAR_COSTUME_HOLD);
  EXPECT_FALSE(core.Get<Me>().SetWearing({LONG_CURLS, JEANS, DEFAULT_BODY})) << "a used-up piece";
  EXPECT_FALSE(core.Get<Me>().SetWearing({JEANS, SHIRT, DEFAULT_BODY})) << "a used-up piece kept on";

  // A copy taken before the costume is gained again, to show that the list neither grows nor
  // changes its order.
  const std::vector<int> listed = core.Get<Me>().GetCostumeList();
  OnBoth([](Core& side) { EXPECT_TRUE(side.Get<Me>().AddCostume(LONG_CURLS)); });
  EXPECT_EQ(core.Get<Me>().GetCostumeList(), listed);
  // The hairstyle was still stored as worn beneath the default one, so lifting the mark puts it
  // back on without another change of outfit.
  EXPECT_EQ(core.Get<Me>().GetCostumeStatus(LONG_CURLS), AVATAR_COSTUME_WEAR);
  EXPECT_THAT(core.Get<Me>().GetWearing(), testing::Contains(LONG_CURLS));
  OnBoth([](Core& side) { EXPECT_FALSE(side.Get<Me>().AddCostume(LONG_CURLS)) << "owned once more"; });
}

}  // namespace
}  // namespace perlan::core

#include "client/star/star.h"
#include "client/star/windows.h"
#include "client/ui/ui.h"
#include "client/ui/windows.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/star/record.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int GU = 1;
constexpr int POLO_NECK = 510003;   // a top for 800 cash, from two hearts
constexpr int MODEL_HAIR = 541501;  // a hair style that costs nothing

class StarWardrobe : public Journey {
 protected:
  void Enter(int favorLevel = 6, std::string_view changes = "{}") {
    Value save = Patched(PastGuideSave(), Json(changes));
    Value stars = TestJson("saves/star.json");
    List list = *stars["list"].AsList();
    list[0].AsRecord()->Set("favor_lv", favorLevel);
    stars.AsRecord()->Set("list", list);
    save.AsRecord()->Set("star", stars);
    EnterGame(save);
    Open(UI_STARCONTACT, {.nSelectedStarId = GU});
    Tap("BtnAvatar");
    ASSERT_TRUE(IsOpen(UI_STARAVATAR)) << Screen();
  }

  const core::StarStatus& Gu() { return *core().Get<core::Me>().GetStarStatus(GU); }
  std::vector<std::string> Cells(std::string_view grid) const { return At(UI_STARAVATAR, grid).Cells(true); }
};

std::vector<int> Sorted(std::vector<int> ids) {
  std::ranges::sort(ids);
  return ids;
}

// A top is tried on, bought from its cell, and the outfit saved on leaving, without the star's own pieces.
TEST_F(StarWardrobe, DressAStarAndBuyACostume) {
  Enter();
  EXPECT_FALSE(At(UI_STARAVATAR, "PageAvatarFemale").IsVisible());
  const Number cash = base().nMoney1;
  Tap("上衣");
  ASSERT_EQ(Cells("GrdCoatMale").size(), 3u);
  EXPECT_THAT(Cells("GrdCoatMale")[2], HasSubstr("800"));
  Tap("GrdCoatMale/2");
  EXPECT_EQ(TextOf(UI_STARAVATAR, "TxtName"), "高领毛衣");
  EXPECT_THAT(Cells("GrdCoatMale")[2], HasSubstr("购买"));
  Tap("GrdCoatMale/2/2");
  EXPECT_EQ(TitledBox(host), Titled("支付信息", "是否愿意花费800现金购买此件服饰"));
  Tap("确定");
  EXPECT_TRUE(core().Get<core::Me>().GetStarCostumeStatus(POLO_NECK));
  EXPECT_EQ(cash - base().nMoney1, 800);
  EXPECT_THAT(Cells("GrdCoatMale")[2], HasSubstr("complete_label"));
  std::map<int, std::string> parts = CellParts(At(UI_STARAVATAR, "GrdCoatMale"), 2);
  EXPECT_EQ(parts[3], "image/ui/common/complete_label") << "the tick takes the price's place";
  EXPECT_FALSE(parts.contains(7) || parts.contains(8)) << "no price once bought";
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_STARAVATAR));
  ASSERT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_EQ(Sorted(Gu().tbWearing), (std::vector<int>{POLO_NECK, 520001, 534001}));
}

// Leaving with a piece not bought asks to pay; giving it up leaves the saved outfit as it was.
TEST_F(StarWardrobe, LeavingAsksForWhatIsWornAndNotBought) {
  Enter();
  Tap("上衣");
  Tap("GrdCoatMale/2");
  Tap("BtnClose");
  EXPECT_EQ(TitledBox(host), Titled("支付信息", "你需要支付800现金购买服饰，或者离开。"));
  Tap("宽衣离开");
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_FALSE(core().Get<core::Me>().GetStarCostumeStatus(POLO_NECK));
  EXPECT_EQ(Sorted(Gu().tbWearing), (std::vector<int>{510002, 520001, 534001}));
}

// Leaving with a piece not bought can go on choosing, or pay for it: then it is bought and stays on.
TEST_F(StarWardrobe, LeavingAndPayingBuysWhatIsWorn) {
  Enter();
  Tap("上衣");
  Tap("GrdCoatMale/2");
  Tap("BtnClose");
  Tap("继续挑选");
  EXPECT_TRUE(IsOpen(UI_STARAVATAR));
  const Number cash = base().nMoney1;
  Tap("BtnClose");
  Tap("立即购买");
  EXPECT_TRUE(core().Get<core::Me>().GetStarCostumeStatus(POLO_NECK));
  EXPECT_EQ(base().nMoney1, cash - 800);
  EXPECT_THAT(Gu().tbWearing, testing::Contains(POLO_NECK));
}

// The flying jacket costs 30 diamonds from the second rank on: below it the cell shows the rank's lock and a touch
// does nothing; at it the cell shows the price, and its buy question names the diamonds.
TEST_F(StarWardrobe, AJacketForDiamondsFromTheSecondRank) {
  // Below its level of 10 the lock tells the level first.
  Enter(6, R"({"base": {"level": 9}})");
  Tap("外套");
  EXPECT_THAT(Cells("GrdOutCoatMale").at(1),
              AllOf(HasSubstr("image/ui/avatar/avatar_lock"), HasSubstr("image/ui/player/lv_size_3 10")));
  Enter(6, R"({"base": {"fame": 0}})");
  Tap("外套");
  EXPECT_THAT(Cells("GrdOutCoatMale").at(1), AllOf(HasSubstr("avatar_lock"), HasSubstr("player_rank_2_size_2")));
  Tap("GrdOutCoatMale/1");
  EXPECT_EQ(TextOf(UI_STARAVATAR, "TxtName"), "");

  Enter(6, R"({"base": {"fame": 200}})");
  Tap("外套");
  EXPECT_THAT(Cells("GrdOutCoatMale").at(1), HasSubstr("money2_size_2 30"));
  Tap("GrdOutCoatMale/1");
  EXPECT_EQ(TextOf(UI_STARAVATAR, "TxtName"), "飞行夹克");
  Tap("GrdOutCoatMale/1/2");
  EXPECT_EQ(TitledBox(host), Titled("支付信息", "是否愿意花费30钻石购买此件服饰"));
}

// A piece priced in both currencies shows its diamonds, a single one as well.
TEST_F(StarWardrobe, APieceForOneDiamondShowsItsDiamondBeforeItsCash) {
  std::string costumes = *files.GetSetting("/common/star/star_costume.csv");
  costumes.replace(costumes.find("545002,5,10,2,,30,"), 18, "545002,5,10,2,800,1,");
  files.Override("/common/star/star_costume.csv", costumes);
  Enter(6, R"({"base": {"fame": 200}})");
  Tap("外套");
  EXPECT_THAT(Cells("GrdOutCoatMale").at(1), AllOf(HasSubstr("money2_size_2 1 "), Not(HasSubstr("money1_size_2"))));
}

// A piece of no price in either money is unlocked from its cell at once, without a question.
TEST_F(StarWardrobe, APieceOfNoPriceIsUnlockedWithoutAQuestion) {
  std::string costumes = *files.GetSetting("/common/star/star_costume.csv");
  costumes.replace(costumes.find("510003,2,,,800,,"), 16, "510003,2,,,0,0,");
  files.Override("/common/star/star_costume.csv", costumes);
  Enter();
  const Number cash = base().nMoney1;
  const Number diamonds = base().Diamonds();
  Tap("上衣");
  Tap("GrdCoatMale/2");
  Tap("GrdCoatMale/2/2");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_TRUE(core().Get<core::Me>().GetStarCostumeStatus(POLO_NECK));
  EXPECT_EQ(base().nMoney1, cash);
  EXPECT_EQ(base().Diamonds(), diamonds);
}

TEST_F(StarWardrobe, APieceAboveTheFavourIsExplained) {
  Enter(1);
  Tap("上衣");
  // The lock's heart count sits below the cell's frame, which stays.
  EXPECT_THAT(Cells("GrdCoatMale")[2],
              AllOf(HasSubstr("image/ui/star/favor_size_3 ×1"), HasSubstr("image/ui/avatar/avatar_lock"),
                    HasSubstr("costume_base_outline_9sprite")));
  Tap("GrdCoatMale/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "装扮信息");
  EXPECT_EQ(CloseBox(), "您需要和顾言舟的好感达成1心以上才可以解锁。");
  EXPECT_EQ(TextOf(UI_STARAVATAR, "TxtName"), "");
}

// A star shown without a favour level counts as at the first.
TEST_F(StarWardrobe, AStarShownWithoutAFavourLevelCountsAsAtTheFirst) {
  Enter();
  ui().CloseWindow(UI_STARAVATAR);
  Settle();
  const std::vector<StarContact> contacts = game().Get<Star>().GetStarContact(std::nullopt);
  const auto gu = std::ranges::find(contacts, GU, &StarContact::nStarId);
  ASSERT_NE(gu, contacts.end());
  StarContact shown = *gu;
  shown.nFavorLevel.reset();
  Open(UI_STARAVATAR, {.tbStar = shown});
  Tap("上衣");
  Tap("GrdCoatMale/2");
  EXPECT_EQ(CloseBox(), "您需要和顾言舟的好感达成1心以上才可以解锁。");
}

// A piece of the star's own carries the mark of one.
TEST_F(StarWardrobe, TheStarsOwnPieceIsMarked) {
  Enter();
  Tap("饰品");
  const std::vector<std::string> cells = Cells("GrdAccessoryMale");
  const auto own = std::ranges::count_if(
      cells, [](const std::string& cell) { return HasText(cell, "image/ui/avatar/avatar_star_unique_icon"); });
  EXPECT_EQ(own, 1) << testing::PrintToString(cells);
}

// The mark of the player's own style is the player's wardrobe's: a star's piece of that style shows none.
TEST_F(StarWardrobe, AStarsPieceShowsNoMarkOfThePlayersStyle) {
  const std::string file = "/common/avatar/costume.csv";
  const std::string plain =
      "510003,15,2,高领毛衣,top_common_9,,30,15,3,,,,高领毛衣，衣橱里值得拥有的一件。,,,,,,,,,,,,,,,,\n";
  const std::string styled =
      "510003,15,2,高领毛衣,top_common_9,,30,15,3,,,,高领毛衣，衣橱里值得拥有的一件。,,,,,,,,,,1,,,,,,\n";
  ASSERT_THAT(*files.GetSetting(file), HasSubstr(plain));
  files.Override(file, ReplaceAll(*files.GetSetting(file), plain, styled));
  Enter();
  ASSERT_EQ(core().Get<core::Avatar>().GetCostumeSetting(POLO_NECK)->perlan_style, 1);
  Tap("上衣");
  ASSERT_EQ(Cells("GrdCoatMale").size(), 3u);
  for (int cell = 0; cell < 3; ++cell) {
    EXPECT_THAT(CellParts(At(UI_STARAVATAR, "GrdCoatMale"), cell),
                testing::Not(testing::Contains(testing::Pair(12, "image/ui/avatar/avatar_perlan_icon"))))
        << cell;
  }
}

// Without shoes the star may not go out; restoring goes back to the contact book and saves nothing.
TEST_F(StarWardrobe, NoStarGoesOutBarefoot) {
  Enter();
  Tap("BtnTakeOff");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "换装信息");
  EXPECT_EQ(BoxText(), "你不能让顾言舟光着脚丫出去，这会毁了他的名声");
  Tap("恢复原装");
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_EQ(Sorted(Gu().tbWearing), (std::vector<int>{510002, 520001, 534001}));
}

// Shod but with nothing else on, the star may not go out either; going on choosing keeps the wardrobe open.
TEST_F(StarWardrobe, NoStarGoesOutInPyjamas) {
  Enter();
  Tap("BtnTakeOff");
  Tap("鞋袜");
  Tap("GrdShoesMale/1");
  Tap("BtnClose");
  EXPECT_EQ(TitledBox(host), Titled("换装信息", "你不能让顾言舟穿着睡衣出去，这会毁了他的名声"));
  Tap("继续挑选");
  EXPECT_TRUE(IsOpen(UI_STARAVATAR));
  EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  EXPECT_EQ(Sorted(Gu().tbWearing), (std::vector<int>{510002, 520001, 534001})) << "nothing saved";
}

// The looks screen: a hair style that costs nothing, worn on leaving, is unlocked for free and saved.
TEST_F(StarWardrobe, AFreeHairStyleIsUnlockedOnLeaving) {
  Enter();
  Tap("BtnDressUp");
  ASSERT_TRUE(IsOpen(UI_STARAVATARDIY)) << Screen();
  EXPECT_FALSE(IsOpen(UI_STARAVATAR));
  const std::vector<std::string> cells = At(UI_STARAVATARDIY, "GrdHairStyle").Cells(true);
  ASSERT_EQ(cells.size(), 1u);
  Tap("GrdHairStyle/0");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_STARAVATARDIY)) << Screen();
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_TRUE(core().Get<core::Me>().GetStarCostumeStatus(MODEL_HAIR));
  EXPECT_THAT(Gu().tbWearing, testing::Contains(MODEL_HAIR));
}

// The looks screen's own words: leaving in a hair style not paid for asks to pay for the looks, and its buttons read
// as make-up: going on with it stays, taking it off leaves as before.
TEST_F(StarWardrobe, LeavingTheLooksScreenAsksInItsOwnWords) {
  files.Override("/common/star/star_costume.csv",
                 ReplaceFirst(*files.GetSetting("/common/star/star_costume.csv"), "541501,1,,,,", "541501,1,,,200,"));
  Enter();
  Tap("BtnDressUp");
  ASSERT_TRUE(IsOpen(UI_STARAVATARDIY)) << Screen();
  Tap("GrdHairStyle/0");
  Tap("BtnClose");
  EXPECT_EQ(TitledBox(host), Titled("支付信息", "你需要支付200现金购买身上的装扮，或者卸妆离开。"));
  Tap("继续打扮");
  EXPECT_TRUE(IsOpen(UI_STARAVATARDIY));
  Tap("BtnClose");
  Tap("卸妆离开");
  EXPECT_FALSE(IsOpen(UI_STARAVATARDIY));
  EXPECT_FALSE(core().Get<core::Me>().GetStarCostumeStatus(MODEL_HAIR));
  EXPECT_THAT(Gu().tbWearing, Not(testing::Contains(MODEL_HAIR)));
}

// The looks screen changes only the looks: it saves and leaves without asking after the star's shoes and clothes.
TEST_F(StarWardrobe, TheLooksScreenLeavesWithoutTheClothesCheck) {
  Enter();
  ui().CloseWindow(UI_STARAVATAR);
  Open(UI_STARAVATARDIY, {.tbStar = {.nStarId = GU,
                                     .sName = "顾言舟",
                                     .nNpcId = 4001,
                                     .nSex = core::PLAYER_MALE,
                                     .nFavor = 60,
                                     .nFavorLevel = 6},
                          .tbWearing = std::vector<int>{}});
  ASSERT_TRUE(IsOpen(UI_STARAVATARDIY)) << Screen();
  Tap("GrdHairStyle/0");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_FALSE(IsOpen(UI_STARAVATARDIY));
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_THAT(Gu().tbWearing, testing::Contains(MODEL_HAIR));
}

// A hair style can't come off: its take-off button leaves it worn and chosen.
TEST_F(StarWardrobe, TheLooksScreenKeepsTheHairOn) {
  Enter();
  Tap("BtnDressUp");
  EXPECT_TRUE(At(UI_STARAVATARDIY, "AvtTry").IsVisible()) << "the star's figure stands on the looks screen";
  Tap("GrdHairStyle/0");
  Tap("GrdHairStyle/0/4");
  const std::string cell = At(UI_STARAVATARDIY, "GrdHairStyle").Cells(true)[0];
  EXPECT_THAT(cell, AllOf(HasSubstr("脱下"), HasSubstr("click_outline")));
  EXPECT_EQ(TextOf(UI_STARAVATARDIY, "TxtName"), "男模特发型");
}

// Each page of the clothes screen lists the garments of its own classes: the wide tops among the tops, the clutches
// among the bags, and neither anywhere else.
TEST_F(StarWardrobe, EachPageListsItsOwnClasses) {
  const std::string costumes = *files.GetSetting("/common/star/star_costume.csv");
  files.Override("/common/star/star_costume.csv", Text(costumes, "370001,1,,,100,,1,,,,\n360001,1,,,100,,1,,,,\n"));
  Value save = PastGuideSave();
  Value stars = TestJson("saves/star.json");
  List list = *stars["list"].AsList();
  list.push_back(Json(R"({"id": 3, "favor": 60, "favor_lv": 6, "wearing": [150001, 130001, 410001]})"));
  stars.AsRecord()->Set("list", list);
  save.AsRecord()->Set("star", stars);
  EnterGame(save);
  Open(UI_STARCONTACT, {.nSelectedStarId = 3});
  Tap("BtnAvatar");
  ASSERT_TRUE(IsOpen(UI_STARAVATAR)) << Screen();
  const struct {
    const char* page;
    const char* grid;
    const char* listed;
    const char* elsewhere;
  } pages[] = {{"上衣", "GrdCoatFemale", "wide_top_common_1", "clutch_common_3"},
               {"包包", "GrdBagFemale", "clutch_common_3", "wide_top_common_1"}};
  for (const auto& [page, grid, listed, elsewhere] : pages) {
    Tap(page);
    const std::string cells = testing::PrintToString(Cells(grid));
    EXPECT_THAT(cells, HasSubstr(listed)) << page;
    EXPECT_THAT(cells, Not(HasSubstr(elsewhere))) << page;
  }
}

// Every class of clothes has its page: a piece of each, offered to a star, is listed on its own page alone.
TEST_F(StarWardrobe, EveryClassIsListedOnItsOwnPage) {
  const struct {
    const char* grid;
    std::vector<std::pair<int, std::string>> pieces;  // a piece of each class of the page, and its picture
  } pages[] = {
      {"GrdSuitFemale", {{160056, "suit_common_1"}, {320001, "wide_suit_common_1"}}},
      {"GrdOutCoatFemale", {{220001, "coat_common_1"}}},
      {"GrdCoatFemale", {{158001, "top_common_1"}, {370001, "wide_top_common_1"}}},
      {"GrdPantsFemale", {{138001, "trousers_common_1"}, {200001, "skirt_common_1"}, {380001, "jumpsuit_common_1"}}},
      {"GrdShoesFemale", {{418012, "shoes_common_1"}, {120001, "socks_common_1"}}},
      {"GrdBagFemale", {{260001, "bag_common_1"}, {418053, "clutch_common_1"}}},
      {"GrdAccessoryFemale",
       {{110001, "tattoo_common_1"},
        {420356, "necklace_common_1"},
        {238003, "bracelet_common_1"},
        {280001, "earrings_common_1"},
        {250001, "glasses_common_1"},
        {350001, "hairpin_common_1"},
        {180001, "ring_common_1"},
        {390001, "wings_common_1"},
        {400001, "hat_common_1"}}},
  };
  std::string costumes = *files.GetSetting("/common/star/star_costume.csv");
  for (const auto& page : pages)
    for (const auto& [id, picture] : page.pieces) costumes += Text(id, ",1,,,100,,1,,,,\n");
  files.Override("/common/star/star_costume.csv", costumes);
  Value save = PastGuideSave();
  Value stars = TestJson("saves/star.json");
  List list = *stars["list"].AsList();
  list.push_back(Json(R"({"id": 3, "favor": 60, "favor_lv": 6, "wearing": [150001, 130001, 410001]})"));
  stars.AsRecord()->Set("list", list);
  save.AsRecord()->Set("star", stars);
  EnterGame(save);
  Open(UI_STARCONTACT, {.nSelectedStarId = 3});
  Tap("BtnAvatar");
  ASSERT_TRUE(IsOpen(UI_STARAVATAR)) << Screen();
  for (int n = 0; n < Count(pages); ++n) {
    SCOPED_TRACE(pages[n].grid);
    Tap(Text("PageAvatarFemale/", n));
    const std::string cells = testing::PrintToString(Cells(pages[n].grid));
    for (int other = 0; other < Count(pages); ++other) {
      for (const auto& [id, picture] : pages[other].pieces) {
        EXPECT_EQ(cells.find(Text("/", picture, "/")) != std::string::npos, other == n) << picture;
      }
    }
  }
}

}  // namespace
}  // namespace perlan::client

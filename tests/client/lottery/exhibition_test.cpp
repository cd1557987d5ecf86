/*
 * Drives the lottery's exhibition window, and the detail window that a tapped prize opens, and
 * checks what their controls show. The fixture logs in and clears the screen. Each test then opens
 * a window with its arguments, taps through tabs, pages and cells, and reads the controls back. A
 * grid comes back as one string for each cell, so substring matches tell which pictures and texts
 * the cell holds. Settings that a test replaces are in place before the login, and the window that
 * records openings keeps them in a static list, which its test empties first.
 */
#include <set>

#include "client/lottery/windows.h"
#include "core/lottery/settings.h"
#include "core/me/me.h"
#include "support/client/journey.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::Each;
using testing::SizeIs;

// The diamond lottery shows eleven costumes (one of them limited), a design map and two special items.
class Exhibition : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
  }

  std::vector<std::string> CellsOf(std::string_view grid) { return At(UI_LOTTERY_EXHIBITION, grid).Cells(true); }
};

TEST_F(Exhibition, PagesOfTenLimitedFirstAndTabsStartOnTheirFirstPage) {
  Open(UI_LOTTERY_EXHIBITION);
  EXPECT_EQ(TextOf(UI_LOTTERY_EXHIBITION, "TxtPage"), "1/2");
  EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, "BtnLeft").IsVisible());
  EXPECT_TRUE(At(UI_LOTTERY_EXHIBITION, "BtnRight").IsVisible());
  const std::vector<std::string> first = CellsOf("GrdCostume");
  // Stops the test on a short page, since the checks below index the first three cells and step
  // past the first.
  ASSERT_THAT(first, SizeIs(10));
  EXPECT_THAT(first[0], AllOf(HasSubstr("item_limit_goods"), HasSubstr("未获得"))) << "the limited hair comes first";
  EXPECT_THAT(first[0], AllOf(HasSubstr("image/ui/avatar/costume_bg_9sprite"), HasSubstr("shade_base_9sprite"),
                              HasSubstr("costume_outline_9sprite"), HasSubstr("costume_base_outline_9sprite")));
  EXPECT_THAT(first[1], HasSubstr("suit_common_16")) << "then the highest level: the crystal gown, level 6";
  EXPECT_THAT(first[2], HasSubstr("avatar_perlan_icon")) << "and the celebrity's feather gown, level 5";
  EXPECT_THAT(std::vector(first.begin() + 1, first.end()), Each(Not(HasSubstr("item_limit_goods"))))
      << "a costume limited in another lottery is plain here";

  Tap("BtnRight");
  EXPECT_EQ(TextOf(UI_LOTTERY_EXHIBITION, "TxtPage"), "2/2");
  EXPECT_TRUE(At(UI_LOTTERY_EXHIBITION, "BtnLeft").IsVisible());
  EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, "BtnRight").IsVisible());
  EXPECT_THAT(CellsOf("GrdCostume"), SizeIs(1));
  // Eleven costumes at ten a page leave one for page 2, while the grid keeps its two by five
  // places.
  EXPECT_EQ(At(UI_LOTTERY_EXHIBITION, "GrdCostume").GridSize(), std::pair(2, 5)) << "the rest of the page stays empty";

  Tap("BtnSpecial");
  EXPECT_EQ(TextOf(UI_LOTTERY_EXHIBITION, "TxtPage"), "1/1");
  EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, "BtnLeft").IsVisible());
  EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, "BtnRight").IsVisible());
  const std::vector<std::string> special = CellsOf("GrdSpecial");
  ASSERT_THAT(special, SizeIs(2));
  // The space after the name ends it, so a longer picture name that starts the same doesn't match.
  EXPECT_THAT(special[0], HasSubstr("item_9002_size_2 ")) << "the limited ticket first";
  EXPECT_THAT(special[0], HasSubstr("item_limit_goods"));

  // The costumes were left on page 2/2, so 1/2 here means that the tab doesn't remember its page.
  Tap("BtnCostume");
  EXPECT_EQ(TextOf(UI_LOTTERY_EXHIBITION, "TxtPage"), "1/2") << "a tab starts on its first page";
}

TEST_F(Exhibition, APageNumberIsClampedAndLettersKeepThePage) {
  Open(UI_LOTTERY_EXHIBITION);
  // The order matters, as each entry starts from the page that the last one left. 99 is cut to the
  // last page, 2; letters keep that 2; 0 is raised to 1; and 2 with a line break moves from 1 to 2
  // again.
  const std::pair<const char*, const char*> typed[] = {{"99", "2/2"}, {"abc", "2/2"}, {"0", "1/2"}, {"2\n", "2/2"}};
  for (const auto& [text, page] : typed) {
    Tap("BtnPage");
    Type(text);
    EXPECT_EQ(TextOf(UI_LOTTERY_EXHIBITION, "TxtPage"), page) << text;
  }
}

TEST_F(Exhibition, ALotteryWithoutPrizesShowsNothingAndOneWithCostumesAloneHasNoOtherTabs) {
  Open(UI_LOTTERY_EXHIBITION, {.nLottery = 9});
  EXPECT_TRUE(IsOpen(UI_LOTTERY_EXHIBITION));
  EXPECT_THAT(CellsOf("GrdCostume"), SizeIs(0));
  // Without prizes there are no pages at all, so both numbers are 0, not 1/1.
  EXPECT_EQ(TextOf(UI_LOTTERY_EXHIBITION, "TxtPage"), "0/0");
  for (const char* control : {"BtnLeft", "BtnRight", "BtnDrawing", "BtnSpecial"}) {
    EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, control).IsVisible()) << control;
  }
  ui().CloseWindow(UI_LOTTERY_EXHIBITION);
  Open(UI_LOTTERY_EXHIBITION, {.nLottery = 1});
  EXPECT_TRUE(At(UI_LOTTERY_EXHIBITION, "BtnDrawing").IsVisible()) << "lottery 1 has a design map";
  // The special items' tab, with nothing to show, is hidden here. UnknownPrizes covers the other
  // case, an empty design maps' tab that stays because special items follow it.
  EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, "BtnSpecial").IsVisible());
}

TEST_F(Exhibition, APrizeOpensInDetailWithItsStarsAndBadges) {
  Open(UI_LOTTERY_EXHIBITION);
  Tap("GrdCostume/0");
  ASSERT_TRUE(IsOpen(UI_EXHIBITION_DETAIL));
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "温柔长卷发");
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgLimit").IsVisible());
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "AvtCostume").IsVisible());
  // A prize of level n shows stars 1 to n, so one visible star and the next one hidden pin the
  // level. This hair is level 1 and still heads the list, as limited goods go before any level.
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgStar1").IsVisible());
  EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, "ImgStar2").IsVisible());
  EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, "ImgItem").IsVisible());
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_EXHIBITION_DETAIL));

  // Cells count from 0, so this is the third costume, the level 5 gown of the paging test.
  Tap("GrdCostume/2");
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "高定羽毛礼服");
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgPerlan").IsVisible());
  EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, "ImgLimit").IsVisible());
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgStar5").IsVisible());
  EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, "ImgStar6").IsVisible());
}

TEST_F(Exhibition, TheDetailOfAnItemAndOfAPresent) {
  Open(UI_EXHIBITION_DETAIL, {.goods = {core::GoodsKind::Item, 9002}});
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "钻石许愿券");
  // An item's picture path is built from its id, unlike the present's below.
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "ImgItem"), "image/ui/item/item_9002_size_2");
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgItem").IsVisible());
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgLimit").IsVisible());
  EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, "AvtCostume").IsVisible());
  // The window isn't closed in between, so the limit badge and the item's texts have to give way
  // to the present's.
  Open(UI_EXHIBITION_DETAIL, {.nPresentId = 2});
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "热气球");
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "ImgItem"), "image/ui/present/balloon") << "a present's icon as it stands";
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgItem").IsVisible());
  EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, "ImgLimit").IsVisible());
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "ImgStar4").IsVisible());
  EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, "ImgStar5").IsVisible());
}

// A prize or a present that the settings don't know shows no name, no text and no star.
TEST_F(Exhibition, AnUnknownPrizesDetailShowsNothing) {
  // One case for each way to name a prize: costume, item and present.
  const ExhibitionGoods unknown[] = {{.goods = {core::GoodsKind::Costume, 999999}},
                                     {.goods = {core::GoodsKind::Item, 999999}},
                                     {.nPresentId = 999999}};
  for (const ExhibitionGoods& goods : unknown) {
    SCOPED_TRACE(goods.goods.id);
    Open(UI_EXHIBITION_DETAIL, goods);
    // The window opens even for an unknown id; the checks for hidden parts need it open.
    ASSERT_TRUE(IsOpen(UI_EXHIBITION_DETAIL));
    EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "");
    EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtDesc"), "");
    for (int star = 1; star <= 6; ++star)
      EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, Text("ImgStar", star)).IsVisible()) << star;
    for (const char* part : {"ImgItem", "AvtCostume", "ImgLimit", "ImgPerlan"})
      EXPECT_FALSE(At(UI_EXHIBITION_DETAIL, part).IsVisible()) << part;
    ui().CloseWindow(UI_EXHIBITION_DETAIL);
  }
}

// Takes the detail window's place and notes the goods that it was opened with, so a test can tell
// which prize a cell stands for by its id, not by its looks.
class DetailAsked final : public Window {
 public:
  using Window::Window;
  void OnOpen(const ExhibitionGoods& args) { opened.push_back(args.goods); }
  // Static, so it can be read without a window at hand and outlives each one. Entries stand in the
  // order of the openings and stay until cleared.
  static inline std::vector<core::Goods> opened;
};

// Each cell opens its own prize, on the second page as on the first; a prize the player owns is marked acquired.
TEST_F(Exhibition, EachCellOpensItsOwnPrizeAndAnOwnedOneIsMarked) {
  Replace<DetailAsked>(host, UI_EXHIBITION_DETAIL);
  DetailAsked::opened.clear();
  Open(UI_LOTTERY_EXHIBITION);
  for (int cell = 0; cell < 10; ++cell) {
    Tap(Text("GrdCostume/", cell));
    ui().CloseWindow(UI_EXHIBITION_DETAIL);
  }
  Tap("BtnRight");
  // Cell numbers start again on each page. If the page were left out of account, this tap would
  // open the first prize again and the set below would hold ten ids, not eleven.
  Tap("GrdCostume/0");
  ui().CloseWindow(UI_EXHIBITION_DETAIL);
  ASSERT_THAT(DetailAsked::opened, SizeIs(11));
  std::set<int> costumes;
  for (const core::Goods& goods : DetailAsked::opened) {
    EXPECT_EQ(goods.kind, core::GoodsKind::Costume);
    costumes.insert(goods.id);
  }
  EXPECT_THAT(costumes, SizeIs(11)) << "eleven prizes, each once";

  // The first cell tapped, which holds the limited costume.
  const core::Goods limited = DetailAsked::opened.front();
  // Given to client and server alike, so that the two don't come to differ.
  OnBoth([&](core::Core& side) { side.Get<core::Me>().AddCostume(limited.id); });
  ui().CloseWindow(UI_LOTTERY_EXHIBITION);
  Open(UI_LOTTERY_EXHIBITION);
  const std::vector<std::string> cells = CellsOf("GrdCostume");
  // The acquired icon takes the place of both the shade and the text for a missing costume. Owning
  // the prize doesn't move it from the first cell.
  EXPECT_THAT(cells[0], AllOf(HasSubstr("image/ui/item/exchange_acquired_icon"), Not(HasSubstr("未获得")),
                              Not(HasSubstr("shade_base_9sprite"))));
  EXPECT_THAT(cells[1], AllOf(HasSubstr("未获得"), Not(HasSubstr("exchange_acquired_icon"))));
}

// A prize without a settings row counts as level 0: it stands after a level-1 prize listed below it.
class UnknownPrizes : public Exhibition {
 protected:
  void SetUp() override {
    // Replaced before the base class logs in. The rows belong to lottery 2, which the window shows
    // when no number is given. Type 1 rows name a costume and type 3 rows an item; in each pair
    // the id without settings is listed first, so keeping the file's order would fail the test.
    files.Override("/client/item/items_exhibition.csv",
                   "lottery_type,type,costume_id,item_id\n2,1,9540,\n2,1,190001,\n2,3,,9541\n2,3,,6241\n");
    Exhibition::SetUp();
  }
};

TEST_F(UnknownPrizes, StandLastAsLevelZero) {
  Open(UI_LOTTERY_EXHIBITION);
  const std::vector<std::string> costumes = CellsOf("GrdCostume");
  // An unknown prize still takes a cell; it isn't dropped.
  ASSERT_THAT(costumes, SizeIs(2));
  EXPECT_THAT(costumes[0], HasSubstr("suit_common_7")) << "the white dress, level 1";
  EXPECT_THAT(costumes[1], Not(HasSubstr("suit_common_7")));
  Tap("BtnSpecial");
  const std::vector<std::string> items = CellsOf("GrdSpecial");
  ASSERT_THAT(items, SizeIs(2));
  EXPECT_THAT(items[0], HasSubstr("item_6241_size_2")) << "the fertiliser, level 1";
  EXPECT_THAT(items[1], Not(HasSubstr("item_6241")));
}

// These prizes hold special items but no design map: the design maps' tab stays, and shows an empty page.
TEST_F(UnknownPrizes, TheDesignMapsTabStaysEmptyBeforeTheSpecialItems) {
  Open(UI_LOTTERY_EXHIBITION);
  ASSERT_TRUE(At(UI_LOTTERY_EXHIBITION, "BtnSpecial").IsVisible());
  ASSERT_TRUE(At(UI_LOTTERY_EXHIBITION, "BtnDrawing").IsVisible());
  Tap("BtnDrawing");
  // An empty tab counts its pages as a lottery without prizes does.
  EXPECT_EQ(TextOf(UI_LOTTERY_EXHIBITION, "TxtPage"), "0/0");
  EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, "BtnLeft").IsVisible());
  EXPECT_FALSE(At(UI_LOTTERY_EXHIBITION, "BtnRight").IsVisible());
  EXPECT_THAT(CellsOf("GrdDrawing"), SizeIs(0));
}

}  // namespace
}  // namespace perlan::client

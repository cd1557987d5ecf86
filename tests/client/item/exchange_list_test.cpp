/*
 * Drives the lottery's exchange list from the player's side. Each test appends its goods to the
 * exchange table before it logs in, opens the list for a lottery and reads pages, tabs, cells and
 * counts back from the controls. A tap on a cell ends in a refusal box or in the exchange dialog;
 * after an exchange the bonus windows are tapped away before the list or the holdings are read
 * again.
 */
#include "client/item/exchange_window.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// With the star dress of the sample, 23 costumes.
constexpr int MORE_COSTUMES[] = {190002, 190004, 190005, 190006, 190007, 190008, 190009, 190010,
                                 190014, 190016, 190019, 190020, 150003, 150004, 150005, 130002,
                                 130003, 130004, 200002, 200003, 200004, 410004};
constexpr int STAR_DRESS = 190017;    // its cut-up item is on offer too
constexpr int FLORAL_DRESS = 190002;  // offered alone
constexpr int BROCADE_GOWN = 190015;  // made from a design map on offer
constexpr int BADGE = 6;              // held once at most

class ExchangeList : public Journey {
 protected:
  // A row is the lottery, an item or a costume, the stuff it costs and the price:
  // "2,,190002,21,10" offers costume 190002 on lottery 2 for ten of item 21. Rows are added to the
  // sample's own, so each needs its line end.
  void Offer(std::string_view rows) { files.AppendTo("/common/item/item_exchange.csv", rows); }

  // Without a type the list shows the goods of lottery 2, the diamond draw.
  void OpenFor(std::optional<int> lotteryType = {}) { Open(UI_EXCHANGE_LIST, {.nLotteryType = lotteryType}); }
  bool Shows(std::string_view control) const { return At(UI_EXCHANGE_LIST, control).IsVisible(); }
  std::string Page() const { return TextOf(UI_EXCHANGE_LIST, "TxtPage"); }
  const standin::Control& Grid(std::string_view name) const { return At(UI_EXCHANGE_LIST, name); }
  void TypePage(std::string_view text) {
    Tap("BtnPage");
    Type(text);
  }
};

TEST_F(ExchangeList, EveryPageIsAFullGridOfTenAndTheArrowsAndTypedPagesStayInside) {
  std::string rows;
  // The 22 rows and the sample's dress fill pages of 10, 10 and 3.
  for (const int costume : MORE_COSTUMES) rows += Text("2,,", costume, ",21,10\n");
  Offer(rows);
  Login();
  OpenFor();
  EXPECT_EQ(Page(), "1/3");
  EXPECT_FALSE(Shows("BtnLeft"));
  EXPECT_TRUE(Shows("BtnRight"));
  EXPECT_EQ(Grid("GrdCostume").GridSize(), std::pair(2, 5));
  EXPECT_EQ(Grid("GrdCostume").Cells().size(), 10u);

  Tap("BtnRight");
  Tap("BtnRight");
  EXPECT_EQ(Page(), "3/3");
  EXPECT_FALSE(Shows("BtnRight"));
  EXPECT_TRUE(Shows("BtnLeft"));
  EXPECT_EQ(Grid("GrdCostume").GridSize(), std::pair(2, 5)) << "a short page keeps its empty cells";
  EXPECT_EQ(Grid("GrdCostume").Cells().size(), 3u);
  // The last page fills cells 0 to 2, so cell 3 is the first empty one and takes no tap.
  EXPECT_FALSE(CanTap("GrdCostume/3"));

  const struct {
    std::string typed;
    std::string page;
  } typedPages[] = {{"0", "1/3"}, {"99", "3/3"}, {"两页", "3/3"}, {"2\n", "2/3"}};
  // The order matters, as each entry starts from the page the one before it left: 99 is cut to
  // page 3, the text without a number stays there, and 2 ends on the middle page, where both
  // arrows show.
  for (const auto& [typed, page] : typedPages) {
    TypePage(typed);
    EXPECT_EQ(Page(), page) << typed;
  }
  EXPECT_TRUE(Shows("BtnLeft"));
  EXPECT_TRUE(Shows("BtnRight"));

  // Page 2 is showing when the tab changes, so 1/1 also proves that the page isn't carried over.
  Tap("BtnDrawing");
  EXPECT_EQ(Page(), "1/1") << "each tab starts at its first page";
  EXPECT_EQ(Grid("GrdDrawing").GridSize(), std::pair(2, 5));
  EXPECT_EQ(Grid("GrdDrawing").Cells().size(), 1u);
  EXPECT_FALSE(Shows("BtnLeft"));
  EXPECT_FALSE(Shows("BtnRight"));
}

TEST_F(ExchangeList, TheTabsFollowWhatTheLotteryOffers) {
  // Lottery 3 has a costume alone, 4 adds a design map (202) and 5 a material (4).
  Offer("3,,190002,21,10\n4,,190004,21,10\n4,202,,21,10\n5,,190005,21,10\n5,4,,21,10\n");
  Login();
  const struct {
    std::optional<int> lottery;
    bool drawings;
    bool stuff;
    const char* stuffIcon;  // the lottery's own stuff, which only the diamond draw has
  } cases[] = {{std::nullopt, true, true, "image/ui/item/item_9004_size_3"},
               {3, false, false, ""},
               {4, true, false, ""},
               {5, true, true, ""}};  // materials without design maps keep both tabs
  for (const auto& [lottery, drawings, stuff, stuffIcon] : cases) {
    OpenFor(lottery);
    EXPECT_EQ(Shows("BtnDrawing"), drawings) << lottery.value_or(0);
    EXPECT_EQ(Shows("BtnStuff"), stuff) << lottery.value_or(0);
    EXPECT_EQ(TextOf(UI_EXCHANGE_LIST, "ImgExchangeStuff"), stuffIcon) << lottery.value_or(0);
    ui().CloseWindow(UI_EXCHANGE_LIST);
  }
  // No row is offered for lottery 9, and its page count is 0/0 where a single page would be 1/1.
  OpenFor(9);
  EXPECT_EQ(Page(), "0/0") << "a lottery without goods";
  EXPECT_EQ(TextOf(UI_EXCHANGE_LIST, "ImgExchangeStuff"), "");
  EXPECT_FALSE(Shows("BtnLeft"));
  EXPECT_FALSE(Shows("BtnRight"));
}

// Two dresses of level 5 on the gold lottery: the cheaper first, the celebrity one marked. After an exchange the stuff
// count and the marks follow.
TEST_F(ExchangeList, EqualLevelsGoByPriceAndAnExchangeRedrawsTheCountAndTheMarks) {
  constexpr int GOLD_STUFF = 9003;
  // The dearer dress is written first, so its second place on the list can only come from the
  // sorting.
  Offer(Text("1,,190014,", GOLD_STUFF, ",30\n1,,190009,", GOLD_STUFF, ",10\n"));
  Login(RichSave(Text(R"({"item": {"inventory": [{"id": )", GOLD_STUFF, R"(, "count": 50}]}})")));
  OpenFor(1);
  EXPECT_EQ(TextOf(UI_EXCHANGE_LIST, "TxtCount"), "50");
  // The same control is read before and after the exchange, so the last check sees the redrawn
  // cell.
  const standin::Control& costumes = Grid("GrdCostume");
  // In a cell, layer 4 is the name, 5 the acquired mark, 6 the celebrity mark and 8 the price.
  EXPECT_EQ(costumes.Layer(0, 8).Words(), "10");
  EXPECT_EQ(costumes.Layer(0, 8).Colour(), "#BE7D17");
  EXPECT_EQ(costumes.Layer(0, 6).Picture(), "image/ui/avatar/avatar_perlan_icon");
  EXPECT_EQ(costumes.Layer(0, 4).Words(), "高定羽毛礼服");
  EXPECT_EQ(costumes.Layer(1, 8).Words(), "30");
  EXPECT_FALSE(costumes.Layer(1, 6).object);
  EXPECT_FALSE(costumes.Layer(0, 5).object);
  Tap("GrdCostume/0");
  Tap("BtnExchange");
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  // The dress in cell 0 costs 10 of the 50 held.
  EXPECT_EQ(TextOf(UI_EXCHANGE_LIST, "TxtCount"), "40");
  EXPECT_EQ(costumes.Layer(0, 5).Picture(), "image/ui/item/exchange_acquired_icon");
}

TEST_F(ExchangeList, WhatIsHeldIsRefusedAndAnOwnedCostumeOffersItsCutUpItem) {
  Offer(Text("2,,", FLORAL_DRESS, ",21,10\n2,", BADGE, ",,21,5\n"));
  Login(RichSave(
      R"({"item": {"inventory": [{"id": 21, "count": 500}, {"id": 6, "count": 1}, {"id": 4, "count": 2},
                             {"id": 9004, "count": 7}]}})"));
  OnBoth([](core::Core& side) {
    // Owning the brocade gown is what makes its design map, item 201, count as used.
    for (const int costume : {STAR_DRESS, FLORAL_DRESS, BROCADE_GOWN}) side.Get<core::Me>().AddCostume(costume);
  });
  OpenFor();
  EXPECT_EQ(TextOf(UI_EXCHANGE_LIST, "TxtCount"), "7");
  // Sorted by level, then by price.
  EXPECT_THAT(Grid("GrdCostume").Cells(true),
              testing::ElementsAre(HasSubstr("exchange_acquired_icon"), HasSubstr("exchange_acquired_icon")));
  // The floral dress comes first at a price of 10. It has no cut-up item on offer, so owning it
  // leaves nothing to exchange; the star dress in cell 1 still opens the dialog.
  Tap("GrdCostume/0");
  EXPECT_EQ(CloseBox(), "您已经拥有了碎花连衣裙，无法再次兑换");
  Tap("GrdCostume/1");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  // Read beforehand, so the check holds whatever number of item 803 the save starts with.
  const int cutUp = core().Get<core::Me>().GetItemCount(803);
  Tap("BtnExchange");
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(803), cutUp + 1) << "the cut-up item instead of the owned dress";
  // The cut-up item's own price of 80 is taken, not the dress's 100.
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(21), 500 - 80);

  Tap("BtnDrawing");
  Tap("GrdDrawing/0");
  EXPECT_EQ(CloseBox(), "您已经合成了云锦华服设计图，无法再次兑换");
  Tap("BtnStuff");
  // Only a held item that is had once at most is marked: gold thread is held too, but may be had again.
  EXPECT_THAT(Grid("GrdStuff").Cells(true),
              testing::ElementsAre(testing::AllOf(HasSubstr("设计师徽章"), HasSubstr("exchange_acquired_icon")),
                                   testing::AllOf(HasSubstr("金线"), Not(HasSubstr("exchange_acquired_icon")))));
  std::vector<std::string> refusals;
  // The loop ends at the first cell that takes no tap. Goods that aren't refused open the dialog,
  // which is closed so that the next cell can be reached.
  for (int cell = 0; CanTap(Text("GrdStuff/", cell)); ++cell) {
    Tap(Text("GrdStuff/", cell));
    if (IsOpen(UI_MSGBOX)) refusals.push_back(CloseBox());
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
  EXPECT_THAT(refusals, testing::ElementsAre("您已经兑换过设计师徽章，无法再次兑换"));

  // Two of the gold thread: the pop-up shows the two.
  const standin::Control& stuffs = Grid("GrdStuff");
  // The thread is looked up by name; stopping at 10, the cells of a page, lets a missing name fail
  // the assertion instead of looping on.
  int thread = 0;
  while (thread < 10 && stuffs.Layer(thread, 4).Words() != "金线") ++thread;
  ASSERT_LT(thread, 10);
  const int held = core().Get<core::Me>().GetItemCount(4);
  Tap(Text("GrdStuff/", thread));
  // The dialog starts at a count of one, so a single tap makes it two.
  Tap("BtnInc");
  Tap("BtnExchange");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_THAT(Screen(), HasSubstr("×2"));
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(4), held + 2);
}

}  // namespace
}  // namespace perlan::client

#include "client/activity/windows.h"
#include "client/bestie/windows.h"
#include "client/garden/windows.h"
#include "client/item/exchange_window.h"
#include "client/item/windows.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "core/baby/constants.h"
#include "core/bestie/protocol.h"
#include "core/garden/record.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/star/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr char HOARD[] = R"({"item": {"inventory": [
  {"id": 602, "count": 3}, {"id": 1, "count": 12}, {"id": 5, "count": 10}, {"id": 21, "count": 40},
  {"id": 2, "count": 5}, {"id": 4, "count": 3}, {"id": 801, "count": 2}]}})";

class Backpack : public Journey {
 protected:
  int Held(int itemId) { return core().Get<core::Me>().GetItemCount(itemId); }
  // The stuffs tab lists the usable items first, then the others from the latest gained.
  void OpenBackpack() { Open(UI_ITEM); }
  // The level stars of the selected item.
  int Stars() const {
    int shown = 0;
    for (int star = 1; star <= 7; ++star) shown += At(UI_ITEM, Text("ImgStar", star)).IsVisible() ? 1 : 0;
    return shown;
  }
};

TEST_F(Backpack, BoxesSaleMergeSplitExchangeAndTheCostumeMade) {
  Login(RichSave(HOARD));
  OpenBackpack();
  EXPECT_EQ(TextOf(UI_ITEM, "TxtNoItemHint"), "您还没有道具，努力去搜集吧！");

  Tap("GrdItems/0");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtName"), "布料福袋");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), "拥有3件");
  EXPECT_EQ(Stars(), 2);
  Tap("BtnFunc");
  EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtSellCount"), "1/3");
  EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtTipsDesc"), "选择数量可以一键使用");
  Tap("BtnMax");
  Tap("BtnExchange");
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_EQ(Held(602), 0);
  EXPECT_GT(Held(3) + Held(1), 12) << "the box of cloth holds lace or cotton";
  EXPECT_EQ(Sent("open_random_box").size(), 1u);
  EXPECT_EQ(TextOf(UI_ITEM, "TxtNoItemHint"), "您还没有道具，努力去搜集吧！");

  const Number cash = base().nMoney1;
  const int cotton = Held(1);
  Tap("GrdItems/5");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "棉布");
  EXPECT_EQ(Stars(), 1) << "cotton has the lowest level";
  Tap("BtnSale");
  Tap("BtnInc");
  Tap("BtnInc");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtSellCount"), Text("3/", cotton));
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGain"), "30");
  Tap("UI_ITEM_SELL.BtnSale");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "出售信息");
  EXPECT_EQ(BoxText(), "获得现金30");
  Tap("确定");
  EXPECT_EQ(base().nMoney1, cash + 30);
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), Text("拥有", cotton - 3, "件"))
      << "the backpack shows the item after the sale";

  Tap("BtnMerge");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "道具整理");
  EXPECT_EQ(BoxText(), "当前拥有1个道具可以整理，确定需要整理吗？");
  Tap("确定");
  EXPECT_EQ(Held(5), 0);
  EXPECT_EQ(Held(1), cotton - 2);
  // The list is drawn again: the merged rags are gone from it, and the cotton shows its new count.
  EXPECT_THAT(At(UI_ITEM, "GrdItems").Cells(true), Not(Contains(HasSubstr("item_5_size_1"))));
  EXPECT_THAT(At(UI_ITEM, "GrdItems").Cells(true), Contains(HasSubstr(Text("item_1_size_1 ", cotton - 2, " "))));

  Tap("TabGift");
  Tap("GrdItems/0");
  EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), "裁剪");
  Tap("BtnFunc");
  Tap("BtnMax");
  Tap("BtnExchange");
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_EQ(Held(801), 0);
  EXPECT_GT(Held(11), 0) << "cut-up clothes give their common stuff";
  EXPECT_EQ(TextOf(UI_ITEM, "TxtNoItemHint"), "您还没有相同服饰，努力去搜集吧！");
  ui().CloseWindow(UI_ITEM);

  Open(UI_EXCHANGE_LIST);
  Tap("BtnDrawing");
  Tap("GrdDrawing/0");
  EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtName"), "云锦华服设计图");
  Tap("BtnExchange");
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(Held(201), 1);
  EXPECT_EQ(Held(21), 0);
  ui().CloseWindow(UI_EXCHANGE_LIST);

  Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3});
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtStuffCount1"), Text(Held(1), "/4"));
  Tap("BtnMake");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "制作");
  EXPECT_EQ(BoxText(), "制作成功");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_BONUS)) << "the new costume is shown";
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(190015));
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtHint"), "您已拥有此服饰");
}

// A map that costs no money shows no cost at all: neither its currency, nor the amount, nor the line under them, and
// the button's label stands in its middle; a map with a price shows all three again, with the label beside them.
TEST_F(Backpack, TheDesignerShowsTheCostOnlyOfAMapWithAPrice) {
  files.Override("/common/item/design_map.csv",
                 "id,type,name,pic,level,unique,costume,cost_money1,cost_money2,material_1,quantity_1\n"
                 "201,2,云锦华服设计图,item_201,5,,190015,500,10,1,4\n"
                 "202,2,针织开衫设计图,item_202,2,,220003,,,1,3\n");
  Login(RichSave(
      R"({"item": {"inventory": [{"id": 201, "count": 1}, {"id": 202, "count": 1}, {"id": 1, "count": 3}]}})"));
  Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3});
  const auto costShown = [this] {
    std::vector<bool> shown;
    for (const char* part : {"ImgCostType", "TxtCost", "ImgLine"})
      shown.push_back(At(UI_ITEM_MANUFACTURE, part).IsVisible());
    return shown;
  };
  const standin::Control& label = At(UI_ITEM_MANUFACTURE, "TxtMake");
  const host::Point middle = At(UI_ITEM_MANUFACTURE, "BtnMake").GetPosition();
  ASSERT_NE(label.laidAt(), middle);
  ASSERT_EQ(At(UI_ITEM_MANUFACTURE, "GrdDrawingList").Layer(0, 2).Picture(), "image/ui/item/item_202_size_1");
  EXPECT_EQ(costShown(), (std::vector{false, false, false}));
  EXPECT_EQ(label.GetPosition(), middle);
  Tap("GrdDrawingList/1");
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtCost"), "500");
  EXPECT_EQ(costShown(), (std::vector{true, true, true}));
  EXPECT_EQ(label.GetPosition(), label.laidAt());
  Tap("GrdDrawingList/0");
  EXPECT_EQ(costShown(), (std::vector{false, false, false}));
  EXPECT_EQ(label.GetPosition(), middle);
}

// The cost shows from the first coin on: a cardigan of one diamond shows its currency, amount and line.
TEST_F(Backpack, TheDesignerShowsACostOfOne) {
  files.Override("/common/item/design_map.csv",
                 "id,type,name,pic,level,unique,costume,cost_money1,cost_money2,material_1,quantity_1\n"
                 "201,2,云锦华服设计图,item_201,5,,190015,500,10,1,4\n"
                 "202,2,针织开衫设计图,item_202,2,,220003,,1,1,3\n");
  Login(RichSave(R"({"item": {"inventory": [{"id": 202, "count": 1}, {"id": 1, "count": 3}]}})"));
  Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3});
  Tap("GrdDrawingList/0");
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtCost"), "1");
  for (const char* part : {"ImgCostType", "TxtCost", "ImgLine"})
    EXPECT_TRUE(At(UI_ITEM_MANUFACTURE, part).IsVisible()) << part;
  EXPECT_EQ(At(UI_ITEM_MANUFACTURE, "ImgCostType").Content(), "image/ui/player/money2_size_1");
}

// The cost is green while she holds as much as it asks, and red below.
TEST_F(Backpack, TheDesignersCostIsRedOnlyBelowItsPrice) {
  files.Override("/common/item/design_map.csv",
                 "id,type,name,pic,level,unique,costume,cost_money1,cost_money2,material_1,quantity_1\n"
                 "201,2,云锦华服设计图,item_201,5,,190015,500,10,1,4\n"
                 "202,2,针织开衫设计图,item_202,2,,220003,500,,1,3\n");
  for (const auto& [cash, colour] : {std::pair{500, "#00FF00"}, {499, "#F8405F"}}) {
    Login(RichSave(Text(R"({"base": {"money1": )", cash,
                        R"(}, "item": {"inventory": [{"id": 202, "count": 1}, {"id": 1, "count": 3}]}})")));
    Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3});
    Tap("GrdDrawingList/0");
    EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtCost"), "500");
    EXPECT_EQ(At(UI_ITEM_MANUFACTURE, "TxtCost").Colour(), colour) << cash;
  }
}

// The designer lists first what can be made now, then what lacks materials, and last what was made. The make button
// tells a shortage of materials itself, and the cost is red where money is short.
TEST_F(Backpack, TheDesignerListsWhatCanBeMadeFirstAndWhatWasMadeLast) {
  // The map of the cardigan asks three cotton and 100 cash, that of the gown four cotton and more.
  Login(RichSave(R"({"base": {"money1": 50}, "item": {"inventory": [{"id": 201, "count": 1}, {"id": 202, "count": 1},
                     {"id": 1, "count": 3}]}})"));
  Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3});
  const standin::Control& grid = At(UI_ITEM_MANUFACTURE, "GrdDrawingList");
  EXPECT_EQ(grid.Layer(0, 2).Picture(), "image/ui/item/item_202_size_1");
  EXPECT_EQ(grid.Layer(0, 3).Picture(), "image/ui/common/notify_icon_style_1") << "enough materials";
  EXPECT_EQ(grid.Layer(1, 2).Picture(), "image/ui/item/item_201_size_1");
  EXPECT_FALSE(grid.Layer(1, 3).object);
  // The first map stands selected in its outline, the other in the frame of its level, each on the cell's background.
  EXPECT_EQ(grid.Layer(0, 1).Picture(), "image/ui/avatar/costume_bg_9sprite");
  EXPECT_EQ(grid.Layer(0, 4).Picture(), "image/ui/avatar/click_outline");
  EXPECT_EQ(grid.Layer(1, 4).Picture(), "image/ui/common/frame_outline_drawing_2");
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtCost"), "100");
  EXPECT_EQ(At(UI_ITEM_MANUFACTURE, "TxtCost").Colour(), "#F8405F");
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "ImgCostType"), "image/ui/player/money1_size_1");
  Tap("BtnMake");
  EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  Tap("GrdDrawingList/1");
  EXPECT_EQ(grid.Layer(0, 4).Picture(), "image/ui/common/frame_outline_drawing_gray");
  EXPECT_EQ(grid.Layer(1, 4).Picture(), "image/ui/avatar/click_outline");
  Tap("BtnMake");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "制作");
  EXPECT_EQ(CloseBox(), "材料不足！");
  EXPECT_TRUE(Sent("manufacture").empty());
  ui().CloseWindow(UI_ITEM_MANUFACTURE);

  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(220003); });
  Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3});
  // The designer opened afresh has a grid of its own.
  const standin::Control& reopened = At(UI_ITEM_MANUFACTURE, "GrdDrawingList");
  EXPECT_EQ(reopened.Layer(0, 2).Picture(), "image/ui/item/item_201_size_1");
  EXPECT_EQ(reopened.Layer(1, 3).Picture(), "image/ui/item/item_drawing_complete_icon");
  Tap("GrdDrawingList/1");
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtHint"), "您已拥有此服饰");
  EXPECT_FALSE(At(UI_ITEM_MANUFACTURE, "BtnMake").IsVisible());
  // A map whose costume is still to be made offers the button again.
  Tap("GrdDrawingList/0");
  EXPECT_FALSE(At(UI_ITEM_MANUFACTURE, "TxtHint").IsVisible());
  EXPECT_TRUE(At(UI_ITEM_MANUFACTURE, "BtnMake").IsVisible());

  // Opened for a map, the designer stands on it; a map that isn't listed leaves the first selected.
  ui().CloseWindow(UI_ITEM_MANUFACTURE);
  Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3, .nSelectedItem = 202});
  const standin::Control& opened = At(UI_ITEM_MANUFACTURE, "GrdDrawingList");
  EXPECT_EQ(opened.Layer(0, 4).Picture(), "image/ui/common/frame_outline_drawing_2");
  EXPECT_EQ(opened.Layer(1, 4).Picture(), "image/ui/avatar/click_outline");
  EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtHint"), "您已拥有此服饰");
  EXPECT_FALSE(At(UI_ITEM_MANUFACTURE, "BtnMake").IsVisible());
  ui().CloseWindow(UI_ITEM_MANUFACTURE);
  Open(UI_ITEM_MANUFACTURE, {.nNpcId = 3, .nSelectedItem = 99999});
  EXPECT_EQ(At(UI_ITEM_MANUFACTURE, "GrdDrawingList").Layer(0, 4).Picture(), "image/ui/avatar/click_outline");
  EXPECT_TRUE(At(UI_ITEM_MANUFACTURE, "BtnMake").IsVisible());
}

// The answers to a box and a cut come late: when they land the backpack shows what they gave, on every tab, as the
// same backpack opened afresh would, with the box or the clothes still selected at their new place.
TEST_F(Backpack, ListsWhatABoxOrACutGaveWhenItsAnswerLands) {
  Login(RichSave(
      R"({"item": {"inventory": [{"id": 602, "count": 3}, {"id": 5, "count": 10}, {"id": 801, "count": 2}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "布料福袋");
  Do("lag 3s");
  Tap("BtnFunc");
  Tap("BtnExchange");
  EXPECT_FALSE(IsOpen(UI_BONUS)) << "the answer is still on its way";
  Wait({.seconds = 4});
  ASSERT_TRUE(IsOpen(UI_BONUS));
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  ASSERT_GT(Held(1) + Held(3), 0) << "this box gave stuff, not cash";

  // The box, still usable, comes first; the stuff it gave leads the others, ahead of the older stuff.
  const std::vector<std::string> shown = At(UI_ITEM, "GrdItems").Cells(true);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_THAT(shown[0], HasSubstr("item_602_size_1 2 image/ui/avatar/click_outline"));
  EXPECT_THAT(shown[1], HasSubstr(Held(1) > 0 ? "item_1_size_1" : "item_3_size_1"));
  EXPECT_THAT(shown[2], HasSubstr("item_5_size_1 10"));
  EXPECT_EQ(TextOf(UI_ITEM, "TxtName"), "布料福袋");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), "拥有2件");

  ui().CloseWindow(UI_ITEM);
  OpenBackpack();
  const std::vector<std::string> afresh = At(UI_ITEM, "GrdItems").Cells(true);
  ASSERT_EQ(afresh.size(), shown.size());
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(afresh[i], shown[i]) << "as the backpack opened afresh lists it";

  Tap("TabGift");
  Tap("GrdItems/0");
  Tap("BtnFunc");
  Tap("BtnExchange");
  Wait({.seconds = 4});
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  ASSERT_GT(Held(11), 0);
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), "拥有1件");
  Tap("TabStuff");
  EXPECT_THAT(At(UI_ITEM, "GrdItems").Cells(true), Contains(HasSubstr("item_11_size_1")))
      << "the stuffs tab lists the pieces of the cut";
}

// The stuffs tab lists the usable items first, then the others, each from the latest gained; photo frames and bestie
// coins are never listed. Each tab says when it is empty, and tidying counts the whole merges.
TEST_F(Backpack, TheStuffsTabListsUsableItemsFirstAndHidesFramesAndCoins) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 1, "count": 3}, {"id": 251, "count": 1}, {"id": 909001, "count": 1},
                     {"id": 6101, "count": 5}, {"id": 301, "count": 1}, {"id": 5, "count": 25}]}})"));
  OpenBackpack();
  const standin::Control& grid = At(UI_ITEM, "GrdItems");
  EXPECT_EQ(grid.GridSize(), std::pair(1, 4));
  struct Shown {
    std::string icon, count, function;
  };
  const std::vector<Shown> shown{{"image/ui/item/item_301_size_1", "1", "使用"},
                                 {"image/ui/item/item_5_size_1", "25", "获取途径"},
                                 {"image/ui/item/item_251_size_1", "1", "详情"},
                                 {"image/ui/item/item_1_size_1", "3", "送给朋友"}};
  for (int cell = 0; cell < Count(shown); ++cell) {
    EXPECT_EQ(grid.Layer(cell, 2).Picture(), shown[cell].icon) << cell;
    EXPECT_EQ(grid.Layer(cell, 3).Words(), shown[cell].count) << cell;
    Tap(Text("GrdItems/", cell));
    EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), shown[cell].function) << cell;
    EXPECT_EQ(grid.Layer(cell, 5).Picture(), "image/ui/avatar/click_outline") << cell;
  }
  EXPECT_FALSE(At(UI_ITEM, "TxtNoItemHint").IsVisible());
  Tap("BtnMerge");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "道具整理");
  EXPECT_EQ(BoxText(), "当前拥有2个道具可以整理，确定需要整理吗？") << "25 rags make two merges of ten";
  Tap("取消");
  for (const auto& [tab, hint] :
       std::vector<std::pair<std::string, std::string>>{{"TabDrawing", "您还没有服饰图纸，努力去搜集吧！"},
                                                        {"TabGift", "您还没有相同服饰，努力去搜集吧！"},
                                                        {"TabGardenItem", "您还没有道具，努力去搜集吧！"}}) {
    Tap(tab);
    EXPECT_TRUE(At(UI_ITEM, "TxtNoItemHint").IsVisible()) << tab;
    EXPECT_EQ(TextOf(UI_ITEM, "TxtNoItemHint"), hint);
    EXPECT_FALSE(At(UI_ITEM, "BtnMerge").IsVisible()) << tab;
  }
}

// Outside the jigsaw board a jigsaw piece is listed among the items not used by themselves, after the usable ones,
// and is given to a friend.
TEST_F(Backpack, AJigsawPieceComesAfterTheUsableItems) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 301, "count": 1}, {"id": 1101, "count": 2},
                     {"id": 5, "count": 3}]}})"));
  OpenBackpack();
  const standin::Control& grid = At(UI_ITEM, "GrdItems");
  const std::pair<std::string, std::string> shown[] = {{"image/ui/item/item_301_size_1", "使用"},
                                                       {"image/ui/item/item_5_size_1", "获取途径"},
                                                       {"image/ui/item/item_1101_size_1", "送给朋友"}};
  for (int cell = 0; cell < 3; ++cell) {
    EXPECT_EQ(grid.Layer(cell, 2).Picture(), shown[cell].first) << cell;
    Tap(Text("GrdItems/", cell));
    EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), shown[cell].second) << cell;
  }
  Tap("TabGardenItem");
  EXPECT_TRUE(At(UI_ITEM, "TxtNoItemHint").IsVisible()) << "the garden tab has no jigsaw piece";
}

// A coupon that ended yesterday says so in red, after its dates.
TEST_F(Backpack, ACouponThatEndedYesterdaySaysItHasExpired) {
  files.Override("/common/item/activity_coupon.csv",
                 "id,type,name,desc,pic,level,sell1,sell2,buy1,buy2,sellable,buyable,unique,begin_date,end_date,"
                 "deadline,support_money1,support_money2,support_money3,time_limited_buy,daily_buy,money3_buy,"
                 "discount\n"
                 "901,15,活动八折券,活动中的钻石商品打八折。,item_901,3,,,,,,,,2025-01-01,2026-01-04,2026-01-04,,1,1,1,"
                 "1,1,8\n");
  Login(RichSave(R"({"item": {"inventory": [{"id": 901, "count": 1}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "活动八折券");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtPortionDesc"), "使用期限：\n2025-01-01到2026-01-04\n \n已经过期");
  EXPECT_EQ(At(UI_ITEM, "TxtPortionDesc").Runs().back().color, "#F8405F");
}

// A coupon that ends today is good until tomorrow begins; a design map whose costume is owned is marked so.
TEST_F(Backpack, ACouponEndingTodayIsStillGoodAndAMadeDesignIsMarked) {
  files.Override("/common/item/activity_coupon.csv",
                 "id,type,name,desc,pic,level,sell1,sell2,buy1,buy2,sellable,buyable,unique,begin_date,end_date,"
                 "deadline,support_money1,support_money2,support_money3,time_limited_buy,daily_buy,money3_buy,"
                 "discount\n"
                 "901,15,活动八折券,活动中的钻石商品打八折。,item_901,3,,,,,,,,2025-01-01,2026-01-05,2026-01-05,,1,1,1,"
                 "1,1,8\n");
  Login(RichSave(R"({"item": {"inventory": [{"id": 901, "count": 1}, {"id": 201, "count": 1}]},
                     "costume": {"list": [{"id": 290001, "wear": true}, {"id": 190015}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "活动八折券");
  EXPECT_THAT(TextOf(UI_ITEM, "TxtPortionDesc"), HasSubstr("2025-01-01到2026-01-05"));
  EXPECT_THAT(TextOf(UI_ITEM, "TxtPortionDesc"), HasSubstr("还有"));
  EXPECT_THAT(TextOf(UI_ITEM, "TxtPortionDesc"), Not(HasSubstr("已经过期")));
  EXPECT_EQ(At(UI_ITEM, "TxtPortionDesc").Runs().back().color, "#008000");
  Tap("TabDrawing");
  EXPECT_EQ(At(UI_ITEM, "GrdItems").Layer(0, 4).Picture(), "image/ui/item/item_drawing_complete_icon");

  // Outside the coupon pick, a coupon leads to the events it is good for.
  Tap("TabStuff");
  Tap("GrdItems/0");
  Tap("BtnFunc");
  EXPECT_TRUE(IsOpen(UI_ACTIVITY));
}

// Cotton may be given, one a friend here. The picker stays for the next friend and closes with the last piece.
TEST_F(Backpack, AGiftGoesOneAFriendAndThePickerClosesWithTheLast) {
  std::string stuffs = *files.GetSetting("/common/item/stuff_item.csv");
  const std::string cotton = "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,10,5";
  ASSERT_NE(stuffs.find(cotton), std::string::npos);
  stuffs.replace(stuffs.find(cotton), cotton.size(), "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,1,5");
  files.Override("/common/item/stuff_item.csv", stuffs);
  host.population().Befriend("veteran", ACCOUNT);
  Login(RichSave(R"({"item": {"inventory": [{"id": 1, "count": 2}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "BtnFunc"), "送给朋友");
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  ASSERT_THAT(At(UI_FRIEND, "TbvFriendList").Cells(true).at(0), HasSubstr("街角的阿杰"));
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送棉布");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送棉布");
  EXPECT_EQ(BoxText(), "确定要赠送给“街角的阿杰”棉布吗？");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送棉布");
  EXPECT_EQ(CloseBox(), "成功赠送给“街角的阿杰”棉布！");
  EXPECT_EQ(Held(1), 1);
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), "拥有1件");
  ASSERT_TRUE(IsOpen(UI_FRIEND)) << "one is left";
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送棉布");
  EXPECT_EQ(CloseBox(), "您已经送给“街角的阿杰”1份棉布啦！（同一个好友最多只能送1份棉布）");
  EXPECT_TRUE(IsOpen(UI_FRIEND));
  Tap("TbvFriendList/1/18");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功赠送给“林小鹿”棉布！");
  EXPECT_EQ(Held(1), 0);
  EXPECT_FALSE(IsOpen(UI_FRIEND)) << "none is left";
  EXPECT_EQ(Sent("send_wedding_candy").size(), 2u);
}

// Without a per-friend limit the first gift to a friend still goes; a second to the same friend is refused.
TEST_F(Backpack, AGiftWithoutALimitGoesOnceToEachFriend) {
  std::string stuffs = *files.GetSetting("/common/item/stuff_item.csv");
  const std::string cotton = "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,10,5";
  ASSERT_NE(stuffs.find(cotton), std::string::npos);
  stuffs.replace(stuffs.find(cotton), cotton.size(), "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,0,5");
  files.Override("/common/item/stuff_item.csv", stuffs);
  host.population().Befriend("veteran", ACCOUNT);
  Login(RichSave(R"({"item": {"inventory": [{"id": 1, "count": 3}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(BoxText(), "确定要赠送给“街角的阿杰”棉布吗？");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功赠送给“街角的阿杰”棉布！");
  EXPECT_EQ(Held(1), 2);
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(CloseBox(), "您已经送给“街角的阿杰”1份棉布啦！（同一个好友最多只能送0份棉布）");
  EXPECT_EQ(Held(1), 2);
  EXPECT_TRUE(IsOpen(UI_FRIEND));
}

// The lucky envelope may be used twice a day, one at a time; the baby's item needs a grown child.
TEST_F(Backpack, ADailyPotionIsRefusedPastItsUsesAndTheBabyItemWithoutAGrownChild) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 6001, "count": 1}, {"id": 306, "count": 5}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "幸运红包");
  for (int use = 1; use <= 2; ++use) {
    Tap("BtnFunc");
    EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE)) << "one at a time";
    while (IsOpen(UI_MSGBOX) || IsOpen(UI_BONUS))
      ui().CloseWindow(IsOpen(UI_BONUS) ? WindowKey(UI_BONUS) : WindowKey(UI_MSGBOX));
  }
  EXPECT_EQ(Held(306), 3);
  Tap("BtnFunc");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "使用信息");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "使用信息");
  EXPECT_EQ(CloseBox(), "您今天已经使用了2个幸运红包，今日无法再次使用，请明天再使用。");
  EXPECT_EQ(Held(306), 3);

  Tap("GrdItems/1");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "神奇小奶嘴");
  Tap("BtnFunc");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "使用信息");
  EXPECT_EQ(CloseBox(), "宝宝等级不足，需要宝宝等级20以上才能使用该道具。");
  EXPECT_EQ(Held(6001), 1);
}

// With a grown child the baby's item may be used a set number of times a day: one short of it today it may be used
// again, at it not.
TEST_F(Backpack, TheBabyItemIsRefusedOnlyPastItsDailyUses) {
  struct Case {
    int used;
    std::string box;
    int held;
  };
  const int limit = core::BABY_EXCHANGE_ITEM_DAILY_USE_NUM;
  const Case cases[] = {
      {limit - 1, "成功使用神奇小奶嘴", 4},
      {limit, "您今天已经使用了" + std::to_string(limit) + "个神奇小奶嘴，今日无法再次使用，请明天再使用。", 5}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.used);
    Value save = RichSave(R"({"item": {"inventory": [{"id": 6001, "count": 5}]}})");
    save.AsRecord()->Set("baby", Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 30, "growup": true,
                                                               "sort": 1}}]})"));
    Value& item = *save.AsRecord()->Find("item");
    item.AsRecord()->Set("usehis", List{Record{{"id", 6001}, {"num", each.used}, {"time", Encode(START_TIME)}}});
    Login(save);
    OpenBackpack();
    Tap("GrdItems/0");
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "神奇小奶嘴");
    Tap("BtnFunc");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "使用信息");
    EXPECT_EQ(CloseBox(), each.box);
    EXPECT_EQ(Held(6001), each.held);
  }
}

// A pick mode with nothing of its kind held does not open, and says where to get some; the coupon mode says nothing.
TEST_F(Backpack, APickModeWithNothingToOfferDoesNotOpen) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 1, "count": 3}]}})"));
  struct Case {
    PickMode pick;
    std::string title, text, button;
  };
  const std::vector<Case> cases{
      {PickFlower{.nStarId = 1}, "花房信息", "您还没有花朵，是否去花房种花?", "去花房"},
      {PickGardenItem{}, "花房信息", "您还没有肥料，是否去购买一些肥料?", "去购买"},
      // Without a tree no fertiliser's row of health fits.
      {PickTreeFertilizer{}, "施肥", "当前无需施肥，您可以选择其他方式养育小树！", "确定"},
      {PickPuzzlePiece{.nAcId = 1, .pos = 1}, "拼图碎片", "你还没有碎片，快去收集拼图碎片吧！", ""},
      {PickCoupon{.event_type = "time_limited_buy", .money_type = core::MONEY_TYPE_MONEY2}, "", "", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    Open(UI_ITEM, {.pick = each.pick});
    EXPECT_FALSE(IsOpen(UI_ITEM));
    EXPECT_EQ(IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : "", each.title);
    EXPECT_EQ(BoxText(), each.text);
    if (!each.button.empty()) EXPECT_TRUE(CanTap(each.button)) << Screen();
    while (IsOpen(UI_MSGBOX)) ui().CloseWindow(UI_MSGBOX);
  }
  // The fertiliser leads to the garden shop's page of garden items.
  Open(UI_ITEM, {.pick = PickGardenItem{}});
  Tap("去购买");
  EXPECT_TRUE(IsOpen(UI_GARDEN_SHOP));
  EXPECT_FALSE(IsOpen(UI_ITEM));

  // Nothing held makes a merge: the tidying says so and asks nothing.
  ui().CloseOtherWindow();
  Open(UI_ITEM);
  Tap("BtnMerge");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "道具整理");
  EXPECT_EQ(CloseBox(), "当前没有可整理的道具");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(Sent("merge_item").empty());
}

// The tree's fertilisers are those held whose row fits its health: the nutrient fits from 41 on. With none held that
// fits, the backpack stays shut and asks whether to go to the bestie shop.
TEST_F(Backpack, TheTreesFertilisersAreThoseHeldThatFitItsHealth) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 1, "count": 3}]}})"));
  const auto tree = [this](Number health) {
    Receive(core::message::QUERY_BESTIE_INFO,
            {.bestie_info = core::BestieRecord{.index = Value(7),
                                               .first = ACCOUNT,
                                               .second = "002002",
                                               .tree = core::BestieTree{.health = health, .care_time = server.Now()},
                                               .player_info = core::BestiePartner{.account = "002002", .name = "小月"}},
             .time = server.Now()});
  };
  const auto refused = [this] {
    EXPECT_FALSE(IsOpen(UI_ITEM));
    EXPECT_EQ(TitledBox(host), Titled("施肥", "您还没有肥料，是否去购买一些肥料?"));
  };
  tree(80);
  Open(UI_ITEM, {.pick = PickTreeFertilizer{}});
  refused();
  Tap("去兑换");
  EXPECT_TRUE(IsOpen(UI_BESTIE_SHOP));
  ui().CloseOtherWindow();
  Settle();

  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(6112, 1); });
  tree(40);
  Open(UI_ITEM, {.pick = PickTreeFertilizer{}});
  refused();
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_BESTIE_SHOP));
  tree(41);
  std::vector<int> picked;
  Open(UI_ITEM, {.pick = PickTreeFertilizer{[&picked](int item) { picked.push_back(item); }}});
  ASSERT_TRUE(IsOpen(UI_ITEM));
  EXPECT_EQ(At(UI_ITEM, "GrdItems").Cells().size(), 1u) << "the cotton is not offered";
  Tap("GrdItems/0");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtName"), "营养液");
  Tap("BtnFunc");
  EXPECT_EQ(picked, std::vector<int>{6112});
}

// A key lists only the conditions above the lowest step; once its story is under way it reads as used and can't be
// used again.
TEST_F(Backpack, AKeyListsTheConditionsAboveTheFirstStepAndAUsedOneIsDisabled) {
  files.Override("/common/item/quest_key.csv",
                 "id,type,name,desc,pic,level,sell1,sell2,buy1,buy2,sellable,buyable,unique,property,req_lv,req_rank,"
                 "req_star_id,req_star_favor\n"
                 "401,5,神秘邀请函,打开它，会有故事发生。,item_401,3,,,,,,,1,secret_invitation,1,1,,\n"
                 "402,5,旧信封,里面夹着一张老照片。,item_401,1,,,,,,,1,old_letter,2,,,\n");
  Login(PastGuideSave(R"({"item": {"inventory": [{"id": 401, "count": 1}, {"id": 402, "count": 1}]},
                          "task": {"property": {"secret_invitation": {"week": 2922, "msec": 0}}}})"));
  OpenBackpack();
  const auto select = [this](std::string_view name) {
    for (int cell = 0; cell < 2; ++cell) {
      Tap(Text("GrdItems/", cell));
      if (TextOf(UI_ITEM, "TxtName") == name) return;
    }
    ADD_FAILURE() << name << " is not listed";
  };
  select("旧信封");
  EXPECT_TRUE(At(UI_ITEM, "TxtConditionTitle").IsVisible());
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCondition1"), "角色等级达到2级");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtConditionValue1"), Text(base().nLevel, "/2"));
  EXPECT_EQ(At(UI_ITEM, "TxtConditionValue1").Colour(), "#00FF00") << "met";
  EXPECT_FALSE(At(UI_ITEM, "TxtCondition2").IsVisible());
  EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), "使用");
  EXPECT_TRUE(At(UI_ITEM, "BtnFunc").IsEnabled());

  select("神秘邀请函");
  EXPECT_FALSE(At(UI_ITEM, "TxtConditionTitle").IsVisible()) << "level 1 and the first rank ask for nothing";
  EXPECT_FALSE(At(UI_ITEM, "TxtCondition1").IsVisible());
  EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), "已使用");
  EXPECT_FALSE(At(UI_ITEM, "BtnFunc").IsEnabled());
}

// Packs of materials opened give each of their materials, so many times over, listed one after another in the bonus.
TEST_F(Backpack, MaterialPacksGiveEachOfTheirMaterials) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 501, "count": 2}, {"id": 1, "count": 1}]}})"));
  OpenBackpack();
  for (int cell = 0; cell < 2 && TextOf(UI_ITEM, "TxtName") != "裁缝材料包"; ++cell) Tap(Text("GrdItems/", cell));
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "裁缝材料包");
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnMax");
  Tap("BtnExchange");
  EXPECT_EQ(TitledBox(host), Titled("使用信息", "成功使用裁缝材料包"));
  CloseBox();
  std::vector<std::string> listed;
  while (IsOpen(UI_BONUS)) {
    listed.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("BtnContinue");
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"棉布 ×10", "丝绸 ×2", "蕾丝 ×4"})) << "a quantity left empty is one";
  EXPECT_EQ(Held(501), 0);
  EXPECT_EQ(Held(1), 11);
}

// A key that asks for a star's favour counts it in hearts, one below the favour level, and is used from that level on.
TEST_F(Backpack, AKeysFavourConditionCountsHeartsAndIsMetFromItsLevel) {
  files.Override("/common/item/quest_key.csv",
                 "id,type,name,desc,pic,level,sell1,sell2,buy1,buy2,sellable,buyable,unique,property,req_lv,req_rank,"
                 "req_star_id,req_star_favor\n"
                 "403,5,旧信封,里面夹着一张老照片。,item_401,1,,,,,,,1,old_letter,,,1,3\n"
                 "404,5,神秘邀请函,打开它，会有故事发生。,item_401,3,,,,,,,1,secret_invitation,2,,1,4\n");
  Login(PastGuideSave(R"({"item": {"inventory": [{"id": 403, "count": 1}, {"id": 404, "count": 1}]},
                          "star": {"list": [{"id": 1, "favor": 0, "favor_lv": 3}]}})"));
  ASSERT_EQ(core().Get<core::Me>().GetStarStatus(1)->nFavorLevel, 3);
  OpenBackpack();
  struct Case {
    const char* name;
    int row;  // of the favour
    const char* value;
    bool met;
  };
  for (const auto& [name, row, value, met] : {Case{"旧信封", 1, "2/2", true}, Case{"神秘邀请函", 2, "2/3", false}}) {
    SCOPED_TRACE(name);
    for (int cell = 0; cell < 2 && TextOf(UI_ITEM, "TxtName") != name; ++cell) Tap(Text("GrdItems/", cell));
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), name);
    EXPECT_TRUE(At(UI_ITEM, "TxtConditionTitle").IsVisible());
    EXPECT_EQ(TextOf(UI_ITEM, Text("TxtCondition", row)), Text("与顾言舟好感度达到", met ? 2 : 3, "心"));
    EXPECT_EQ(TextOf(UI_ITEM, Text("TxtConditionValue", row)), value);
    EXPECT_EQ(At(UI_ITEM, Text("TxtConditionValue", row)).Colour(), met ? "#00FF00" : "#F8405F");
    EXPECT_FALSE(At(UI_ITEM, Text("TxtCondition", row + 1)).IsVisible());
    EXPECT_EQ(At(UI_ITEM, "BtnFunc").IsEnabled(), met);
  }
}

// A star never met counts no heart; a rank above the player's is not met.
TEST_F(Backpack, AKeysStarNeverMetCountsNoHeartAndARankAboveIsNotMet) {
  files.Override("/common/item/quest_key.csv",
                 "id,type,name,desc,pic,level,sell1,sell2,buy1,buy2,sellable,buyable,unique,property,req_lv,req_rank,"
                 "req_star_id,req_star_favor\n"
                 "405,5,旧信封,里面夹着一张老照片。,item_401,1,,,,,,,1,old_letter,,2,1,2\n");
  Login(PastGuideSave(R"({"base": {"fame": 0}, "item": {"inventory": [{"id": 405, "count": 1}]}})"));
  ASSERT_FALSE(core().Get<core::Me>().GetStarStatus(1));
  ASSERT_LT(base().nRank, 2);
  OpenBackpack();
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "旧信封");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCondition1"), Text("角色声望达到", core().Get<core::Player>().GetRankSetting(2)->name));
  EXPECT_EQ(TextOf(UI_ITEM, "TxtConditionValue1"), "0/1");
  EXPECT_EQ(At(UI_ITEM, "TxtConditionValue1").Colour(), "#F8405F");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCondition2"), "与顾言舟好感度达到1心");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtConditionValue2"), "0/1");
  EXPECT_EQ(At(UI_ITEM, "TxtConditionValue2").Colour(), "#F8405F");
  EXPECT_FALSE(At(UI_ITEM, "TxtCondition3").IsVisible());
  EXPECT_FALSE(At(UI_ITEM, "BtnFunc").IsEnabled());
}

// A potion whose effect still runs is refused with the time it has left; the first one is used.
TEST_F(Backpack, APotionWhoseEffectRunsIsRefused) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 302, "count": 2}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "提神咖啡");
  Tap("BtnFunc");
  if (IsOpen(UI_ITEM_EXCHANGE)) Tap("BtnExchange");
  while (IsOpen(UI_MSGBOX) || IsOpen(UI_BONUS))
    ui().CloseWindow(IsOpen(UI_BONUS) ? WindowKey(UI_BONUS) : WindowKey(UI_MSGBOX));
  EXPECT_EQ(Held(302), 1);
  Tap("BtnFunc");
  EXPECT_THAT(BoxText(),
              testing::StartsWith("您已经使用了体力加速道具，无法重复使用，请等待加速结束再尝试使用，加速剩余时间："));
  CloseBox();
  EXPECT_EQ(Held(302), 1);
}

// Each timed potion is refused while an effect of its kind runs, in its own words and with the time its effect has
// left, and the backpack shows that effect and its time beside it, two seconds before the box that the tap brings, and
// no effect of another kind.
TEST_F(Backpack, EachTimedPotionIsRefusedInItsOwnWordsWhileItsEffectRuns) {
  struct Case {
    int id;
    std::string name, title, says, effect;
    std::string left;  // in the backpack, two seconds before the refusal
    int wait = 90;     // seconds from the use to the look
  };
  const std::vector<Case> cases = {
      {302, "提神咖啡", "加速信息",
       "您已经使用了体力加速道具，无法重复使用，请等待加速结束再尝试使用，加速剩余时间：58分27秒",
       "体力加速：体力额外恢复1点", "58分29秒"},
      {304, "健身卡", "增加信息",
       "您已经使用了增加体力上限道具，无法重复使用，请等待加速结束再尝试使用，增加剩余时间：23小时58分26秒",
       "体力上限：体力上限增加20点", "23小时58分28秒"},
      // In the last seconds of an hour the hours are still the whole ones.
      {304, "健身卡", "增加信息",
       "您已经使用了增加体力上限道具，无法重复使用，请等待加速结束再尝试使用，增加剩余时间：23小时59分36秒",
       "体力上限：体力上限增加20点", "23小时59分38秒", 20},
      {305, "丰收花肥", "增加信息",
       "您已经使用了增加收获花束的道具，无法重复使用，请等待加速结束再尝试使用，增加剩余时间：58分27秒",
       "收获增加：花束收获增加1朵", "58分29秒"},
      {303, "魅力香氛", "加速信息",
       "您已经使用了好感加速道具，无法重复使用，请等待加速结束再尝试使用，加速剩余时间：58分27秒",
       "好感加速：好感值获取双倍", "58分29秒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Login(RichSave(Text(R"({"item": {"inventory": [{"id": )", c.id, R"(, "count": 2}]}})")));
    OpenBackpack();
    Tap("GrdItems/0");
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), c.name);
    EXPECT_EQ(TextOf(UI_ITEM, "TxtPortionDesc"), " ") << "no effect runs yet";
    Tap("BtnFunc");
    if (IsOpen(UI_ITEM_EXCHANGE)) Tap("BtnExchange");
    while (IsOpen(UI_MSGBOX) || IsOpen(UI_BONUS))
      ui().CloseWindow(IsOpen(UI_BONUS) ? WindowKey(UI_BONUS) : WindowKey(UI_MSGBOX));
    ASSERT_EQ(Held(c.id), 1);
    // An effect of another kind runs as well: the potion, which has none of it, doesn't show it.
    const TimeStamp now = game().Now();
    const core::AccelerationKind other =
        c.id == 305 ? core::PLAYER_ACCELERATION_RECOVER_ENERGY : core::PLAYER_ACCELERATION_ADD_FLOWER_COUNT;
    OnBoth([&](core::Core& side) {
      side.Get<core::Me>().AddAcceleration(other, core::PLAYER_ACCELERATION_SOURCE_PORTION, 2,
                                           Time::AddTime(now, {.hours = 2}), now);
    });
    Wait({.seconds = Number(c.wait)});
    EXPECT_EQ(TextOf(UI_ITEM, "TxtPortionDesc"), Text(c.effect, "\n剩余", c.left, " \n"));
    // Each number of the time left is green, and only those.
    for (const host::TextRun& run : At(UI_ITEM, "TxtPortionDesc").Runs()) {
      const bool number = !run.content.empty() && std::all_of(run.content.begin(), run.content.end(),
                                                              [](char c) { return c >= '0' && c <= '9'; });
      EXPECT_EQ(run.color, number ? "#55AD31" : "") << run.content;
    }
    Tap("BtnFunc");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
    EXPECT_EQ(CloseBox(), c.says);
    EXPECT_EQ(Held(c.id), 1);
  }
}

// A potion that only gives is used as many at once as the count dialog says; one with a timed effect goes one at a
// time, without the dialog.
TEST_F(Backpack, OnlyAPotionWithoutATimedEffectIsUsedInNumbers) {
  Login(RichSave(
      R"({"base": {"energy": 0}, "item": {"inventory": [{"id": 301, "count": 3}, {"id": 305, "count": 2}]}})"));
  OpenBackpack();
  const auto select = [this](std::string_view name) {
    for (int cell = 0; cell < 2; ++cell) {
      Tap(Text("GrdItems/", cell));
      if (TextOf(UI_ITEM, "TxtName") == name) return;
    }
    ADD_FAILURE() << name << " is not listed";
  };
  select("能量饮料");
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtSellCount"), "1/3");
  Tap("BtnInc");
  Tap("BtnExchange");
  EXPECT_EQ(Held(301), 1);
  EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), "拥有1件");
  while (IsOpen(UI_MSGBOX) || IsOpen(UI_BONUS))
    ui().CloseWindow(IsOpen(UI_BONUS) ? WindowKey(UI_BONUS) : WindowKey(UI_MSGBOX));

  select("丰收花肥");
  Tap("BtnFunc");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(Held(305), 1);
}

// Picked for a pot, a seed is planted there and a fertiliser used on it; picked for the whole garden, each asks first
// and says when no pot could take it. The backpack closes when something was done, and stays when the pot refused.
TEST_F(Backpack, SeedsAndFertiliserGoToTheirPotOrToTheWholeGarden) {
  Login(Patched(PastGuideSave(), Json(R"({"garden": {"exp": 350, "plants": [
      {"tub": 1, "plant_time": {"week": 2922, "msec": 262809000}, "garden_seed": 6201}]},
      "item": {"inventory": [{"id": 6201, "count": 20}, {"id": 6241, "count": 20}]}})")));
  struct Case {
    PickMode pick;
    std::string question;  // none: nothing is asked
    std::string box;       // none: nothing is told
    bool closes;
  };
  const std::vector<Case> cases{
      {PickSeed{1}, "", "种植失败！", false},
      {PickGardenItem{99}, "", "打理失败！", false},
      {PickGardenItem{1}, "", "成功使用普通花肥", true},
      {PickSeed{}, "您是否要把所有空置的花盆种植“雏菊种子”。", "", true},
      {PickSeed{}, "您是否要把所有空置的花盆种植“雏菊种子”。", "好像暂时没有空的花盆可以种下种子呢", true},
      {PickGardenItem{}, "您是否要把所有未成熟的花用“普通花肥”施肥？", "", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.question + each.box);
    Open(UI_ITEM, {.pick = each.pick});
    Tap("GrdItems/0");
    Tap("BtnFunc");
    if (!each.question.empty()) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "花园信息");
      EXPECT_EQ(BoxText(), each.question);
      Tap("确定");
    }
    if (!each.box.empty()) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "花园信息");
      EXPECT_EQ(CloseBox(), each.box);
    }
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
    EXPECT_EQ(IsOpen(UI_ITEM), !each.closes);
    ui().CloseWindow(UI_ITEM);
  }
  EXPECT_EQ(Count(core().Get<core::Me>().GetPlantTable()), Count(core().Get<core::Me>().GetGardenTub()));
}

// Below the level a gift asks for, the friend's button says so and the picker closes; so it does once none is left.
TEST_F(Backpack, AGiftNeedsItsLevelAndOneLeft) {
  std::string stuffs = *files.GetSetting("/common/item/stuff_item.csv");
  const std::string cotton = "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,10,5";
  ASSERT_NE(stuffs.find(cotton), std::string::npos);
  stuffs.replace(stuffs.find(cotton), cotton.size(), "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,10,99");
  files.Override("/common/item/stuff_item.csv", stuffs);
  host.population().Befriend("veteran", ACCOUNT);
  Login(RichSave(R"({"item": {"inventory": [{"id": 1, "count": 2}]}})"));
  OpenBackpack();
  Tap("GrdItems/0");
  Tap("BtnFunc");
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送棉布");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送棉布");
  EXPECT_EQ(CloseBox(), "等级需要达到99才能赠送棉布");
  EXPECT_FALSE(IsOpen(UI_FRIEND));

  Tap("BtnFunc");
  OnBoth([](core::Core& side) { side.Get<core::Me>().RemoveItem(1, 2); });
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送棉布");
  EXPECT_EQ(CloseBox(), "您的棉布送完啦！");
  EXPECT_FALSE(IsOpen(UI_FRIEND));
  EXPECT_TRUE(Sent("send_wedding_candy").empty());
}

// The starter edition uses only the potions that speed up energy or raise its limit; any other potion, a material
// pack and a random box ask for the full package, and nothing is used.
class StarterBackpack : public Backpack {
 protected:
  void SetUp() override {
    host.app.data.bStarterEdition = true;
    Login(RichSave(R"({"item": {"inventory": [{"id": 302, "count": 1}, {"id": 303, "count": 1},
                                              {"id": 501, "count": 1}, {"id": 602, "count": 1}]}})"));
  }
  void Select(std::string_view name) {
    for (int cell = 0; cell < 4; ++cell) {
      Tap(Text("GrdItems/", cell));
      if (TextOf(UI_ITEM, "TxtName") == name) return;
    }
    ADD_FAILURE() << name << " is not listed";
  }
};

TEST_F(StarterBackpack, OnlyAnEnergyPotionIsUsed) {
  OpenBackpack();
  for (const char* refused : {"魅力香氛", "裁缝材料包", "布料福袋"}) {
    SCOPED_TRACE(refused);
    Select(refused);
    Tap("BtnFunc");
    EXPECT_EQ(BoxText(), "当前新手包不能使用打开道具功能，想体验完整功能请下载完整版游戏。");
    Tap("取消");
  }
  EXPECT_TRUE(Sent("use_item").empty());
  EXPECT_TRUE(Sent("open_random_box").empty());
  EXPECT_EQ(Held(303) + Held(501) + Held(602), 3);
  Select("提神咖啡");
  Tap("BtnFunc");
  EXPECT_EQ(Held(302), 0);
}

}  // namespace
}  // namespace perlan::client

#include "client/item/item.h"
#include "client/casual_game/windows.h"
#include "client/dye/windows.h"
#include "client/item/windows.h"
#include "client/login/windows.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "core/activity/activity.h"
#include "core/item/settings.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char ITEMS[] = R"({"base": {"money1": 120}, "item": {"inventory": [
  {"id": 2, "count": 4}, {"id": 76001, "count": 3}, {"id": 5, "count": 7}]}})";

class Items : public Journey {
 protected:
  // The cutting sources of the other kinds, on rows of their own, and a thread that may be sold for nothing.
  void SetUp() override {
    files.AppendTo("/common/item/stuff_item.csv",
                   "9840,1,碎布,,item_1,,,,,,,,,,,,,\n9841,1,锦缎,,item_2,,,,,,,,,,,,,\n"
                   "9842,1,金丝,,item_3,,,,,,,,,,,,,\n9843,1,丝线,,item_2,,,,,1,,1,,,,,,\n"
                   "9970,1,素纱,,item_1,,,,,,,1,,,,,,\n759001,1,素线,,item_1,,,,,,1,,,,,,,\n"
                   "9844,1,缎带,,item_1,,,,,,,,,,,,,\n");
    files.AppendTo("/client/item/item_provenance.csv",
                   "9840,,,,,,,,,,1,,\n9841,,,,,,,,,,2,,\n9842,,,,,,,,,,4,,\n"
                   "9843,,,,3,,,,,,,,\n9844,,,,,,,,,完成支线任务获得,,,\n");
    Login(RichSave(ITEMS));
  }
  Item& item() { return game().Get<Item>(); }
  std::string ItemName(int id) { return game().Get<Item>().GetItemSetting(id)->name; }
};

TEST_F(Items, EverySourceOfAnItemHasItsTitle) {
  struct Case {
    int item;
    std::vector<std::string> titles;
  };
  const std::vector<Case> cases{
      {1, {"通过表演常识课获取", "通过星愿兑换获取"}},
      {2, {"通过气质常识课获取", "星愿获取（朦胧星光和神秘星光）", "完成主线任务获得"}},
      {3, {"通过星愿获取（神秘星光）", "裁剪5至6星服饰有几率获得。", "通过随机商店获得。"}},
      {4, {"通过星愿兑换获取", "通过星愿获取（朦胧星光）", "", "通过搭配赛获得。"}},
      {5, {"暂时无法通过明星课堂获得"}},
      {1001, {"活动期间参加明星课堂可以获得"}},  // the event's lessons drop it
      {9840, {"裁剪服饰获得。"}},
      {9841, {"裁剪5星服饰获得。"}},
      {9842, {"裁剪6至7星服饰有几率获得。"}},
      {9843, {"通过气质常识课获取"}},  // the last lesson column
      {9844, {"完成支线任务获得"}},    // the last task column
  };
  for (const Case& row : cases) {
    std::vector<std::string> titles;
    for (const ItemSource& source : item().GetProvenance(row.item)) titles.push_back(source.title);
    EXPECT_EQ(titles, row.titles) << row.item;
  }
  EXPECT_EQ(item().GetProvenance(5)[0].type, SourceType::Task);
}

TEST_F(Items, PicturesOfItemsAndDesignMaps) {
  // A design map (201) and an item (2), at each size.
  const struct {
    ShowType type;
    const char* design;
    const char* item;
  } shows[] = {
      {SHOW_TYPE_SIZE1, "image/ui/common/reward_drawing_icon_size_1", "image/ui/common/item_box_size_1"},
      {SHOW_TYPE_SIZE2, "image/ui/common/reward_drawing_icon_size_2", "image/ui/common/item_box_size_2"},
      {SHOW_TYPE_SIZE3, "image/ui/item/item_201_size_2", "image/ui/item/item_2_size_2"},
      {SHOW_TYPE_DROP, "image/scene/obj/reward_drawing_icon_size_2", "image/scene/obj/item_box_size_2"},
  };
  for (const auto& [type, design, plain] : shows) {
    EXPECT_EQ(item().GetItemShowPic(201, type), design) << type;
    EXPECT_EQ(item().GetItemShowPic(2, type), plain) << type;
  }
  EXPECT_EQ(item().GetItemShowPic(99999, SHOW_TYPE_SIZE1), "") << "no such item";
  EXPECT_EQ(item().GetItemIcon(2, 2), "image/ui/item/item_2_size_2");
  EXPECT_EQ(item().GetItemIcon(99999), "");
  EXPECT_EQ(item().GetItemIcon(909001, 2), "frame_starlight_size_2") << "a frame item shows its frame";
}

TEST_F(Items, ASaleOfADiamondItemSaysWhatItGave) {
  ASSERT_TRUE(item().SellItem(2, 2));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "出售信息");
  EXPECT_EQ(BoxText(), "获得现金20") << "an item with both prices sells for cash";
  Tap("确定");
  EXPECT_FALSE(item().SellItem(2, 5));
  EXPECT_EQ(BoxText(), "") << "a refused sale shows nothing";
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(4, 2); });
  ASSERT_TRUE(item().SellItem(4, 2));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "出售信息");
  EXPECT_EQ(BoxText(), "获得钻石6") << "gold thread has no cash price";
}

TEST_F(Items, APotionShowsItsGainsWhenTheBoxIsClosed) {
  const Number bound = base().nMoney2;
  const Number paid = base().nMoney3;
  ASSERT_TRUE(item().UseItem(76001, 2));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "使用信息");
  EXPECT_EQ(BoxText(), "成功使用钻石福袋");
  EXPECT_FALSE(IsOpen(UI_BONUS));
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_BONUS));
  EXPECT_THAT(Screen(), HasSubstr("×20")) << "the bound and paid diamonds of both, in one entry";
  EXPECT_EQ(base().nMoney2, bound + 10);
  EXPECT_EQ(base().nMoney3, paid + 10);
}

// The gift box of wishes brings its gown once, and three of its silk each time: a second box, the gown now owned and
// having no exchange, brings the silk alone.
TEST_F(Items, APotionGivesItsCostumeOnceAndItsItemsEachTime) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 307, "count": 3}]}})"));
  const auto shown = [&] {
    std::vector<std::string> entries;
    for (int n = 0; n < 10 && IsOpen(UI_BONUS); ++n) {
      entries.push_back(TextOf(UI_BONUS, "TxtBonus"));
      Tap("BtnContinue");
    }
    return entries;
  };
  ASSERT_TRUE(item().UseItem(307, 2));
  EXPECT_EQ(BoxText(), "成功使用星愿礼盒");
  Tap("确定");
  EXPECT_EQ(shown(), (std::vector<std::string>{"星愿礼服", "丝绸 ×6"}));
  ASSERT_TRUE(item().UseItem(307, 1));
  Tap("确定");
  EXPECT_EQ(shown(), std::vector<std::string>{"丝绸 ×3"});
}

// An action that the rule refuses shows nothing and says so to the caller.
TEST_F(Items, ARefusedActionShowsNothing) {
  EXPECT_FALSE(item().ExchangeItem(core::ITEM_TYPE_STUFF_ITEM, 202, 1)) << "ten of item 21 are not held";
  EXPECT_FALSE(IsOpen(UI_BONUS));
  EXPECT_FALSE(item().UseItem(76001, 4)) << "three are held";
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(item().Manufacture(99999)) << "no such design map";
  EXPECT_FALSE(item().UseItem(99999, 1)) << "no such item";
  EXPECT_FALSE(item().BuyItem(99999, 1));
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(BoxText(), "");
}

TEST_F(Items, TheBuyDialogCountsWhatTheMoneyPays) {
  Open(UI_ITEM_BUY, {.nItemId = 1});
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), "1/2") << "120 cash at 50 each";
  Tap("BtnMax");
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtGain"), "100");
  Tap("BtnBuy");
  EXPECT_EQ(BoxText(), "你确定花费100现金购买2件棉布吗？");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "获得棉布×2");
  EXPECT_FALSE(IsOpen(UI_ITEM_BUY));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), 2);

  // The 20 cash left pay for none: nothing may be chosen or bought.
  ui().CloseWindow(UI_MSGBOX);
  Open(UI_ITEM_BUY, {.nItemId = 1});
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), "0/0");
  EXPECT_FALSE(At(UI_ITEM_BUY, "BtnBuy").IsEnabled());
  EXPECT_FALSE(At(UI_ITEM_BUY, "BtnInc").IsEnabled());
}

// The buy dialog prices in cash where there is a cash price, else in diamonds, bound and paid together, down to one.
TEST_F(Items, TheBuyDialogPricesInCashElseInDiamonds) {
  const int diamonds = FloorToInt(base().nMoney2 + base().nMoney3);
  struct Case {
    int item;
    std::string icon;
    std::string price;
    std::string count;
    std::string hint;
    std::string total;  // of the most
  };
  const int most = std::min(diamonds, 999);
  const Case cases[] = {
      {1, "image/ui/player/money1_size_1", "50", "1/2", "所需现金：", "100"},
      {9843, "image/ui/player/money2_size_1", "1", Text("1/", most), "所需钻石：", Text(most)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item);
    Open(UI_ITEM_BUY, {.nItemId = each.item});
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "ImgPriceType"), each.icon);
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtPrice"), each.price);
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), each.count);
    Tap("BtnMax");
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtGainHint"), each.hint);
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "ImgGainType"), each.icon);
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtGain"), each.total);
    ui().CloseWindow(UI_ITEM_BUY);
  }
  // One that is for sale at no price in either money has no price to show and sells none, and so do one not for sale
  // and one the settings don't know.
  for (const int unsold : {9970, 9840, 99999}) {
    SCOPED_TRACE(unsold);
    Open(UI_ITEM_BUY, {.nItemId = unsold});
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), "0/0");
    EXPECT_NE(TextOf(UI_ITEM_BUY, "ImgPriceType"), "image/ui/player/money2_size_1");
    EXPECT_NE(TextOf(UI_ITEM_BUY, "ImgPriceType"), "image/ui/player/money1_size_1");
    EXPECT_FALSE(At(UI_ITEM_BUY, "BtnBuy").IsEnabled());
    EXPECT_FALSE(At(UI_ITEM_BUY, "BtnInc").IsEnabled());
    Tap("BtnMax");
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), "0/0");
    ui().CloseWindow(UI_ITEM_BUY);
  }
}

// Silk has a cash and a diamond price: the dialog shows the cash. A typed count is bounded by what is held and a text
// that is no number is none; counts and stacks above 999 are shown as 999.
TEST_F(Items, TheSellDialogBoundsItsCount) {
  Open(UI_ITEM_SELL, {.nItemId = 2});
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "ImgPriceType"), "image/ui/player/money1_size_1");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtPrice"), "10");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGainHint"), "获得金钱：");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "ImgGainType"), "image/ui/player/money1_size_1");
  Tap("BtnSellCount");
  Type("50");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtSellCount"), "4/4");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGain"), "40");
  EXPECT_FALSE(At(UI_ITEM_SELL, "BtnInc").IsEnabled());
  Tap("BtnSellCount");
  Type("a1");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtSellCount"), "0/4");
  EXPECT_FALSE(At(UI_ITEM_SELL, "BtnSale").IsEnabled());
  EXPECT_FALSE(At(UI_ITEM_SELL, "BtnDec").IsEnabled());
  Tap("BtnReturn");

  // Gold thread sells for diamonds alone.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(4, 2); });
  Open(UI_ITEM_SELL, {.nItemId = 4});
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "ImgPriceType"), "image/ui/player/money2_size_1");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtPrice"), "3");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGainHint"), "获得钻石：");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "ImgGainType"), "image/ui/player/money2_size_1");
  Tap("BtnMax");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGain"), "6");
  Tap("BtnReturn");

  // Plain thread may be sold but has no price: neither a price nor proceeds are shown.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(759001, 2); });
  Open(UI_ITEM_SELL, {.nItemId = 759001});
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtSellCount"), "1/2");
  for (const char* control : {"ImgPriceType", "TxtPrice", "TxtGainHint", "ImgGainType", "TxtGain"}) {
    EXPECT_EQ(TextOf(UI_ITEM_SELL, control), "") << control;
  }
  Tap("BtnReturn");

  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(2, 1196); });
  Open(UI_ITEM_SELL, {.nItemId = 2});
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtCount"), "拥有1200件");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtSellCount"), "1/999");
  Tap("BtnMax");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtSellCount"), "999/999");
  EXPECT_FALSE(At(UI_ITEM_SELL, "BtnInc").IsEnabled());
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGain"), "9990");
  Tap("BtnReturn");

  // Scraps sell for a single cash piece, and still for cash.
  const int scraps = core().Get<core::Me>().GetItemCount(5);
  ASSERT_GT(scraps, 1);
  Open(UI_ITEM_SELL, {.nItemId = 5});
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "ImgPriceType"), "image/ui/player/money1_size_1");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtPrice"), "1");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGainHint"), "获得金钱：");
  Tap("BtnMax");
  EXPECT_EQ(TextOf(UI_ITEM_SELL, "TxtGain"), Text(scraps));
  Tap("UI_ITEM_SELL.BtnSale");
  EXPECT_EQ(BoxText(), Text("获得现金", scraps));
}

// Two of the four silks go while the dialog counts all four: the sale is refused, and the dialog stays, its opener
// untold. The two that are left then sell.
TEST_F(Items, ARefusedSaleKeepsTheSellDialog) {
  int told = 0;
  Open(UI_ITEM_SELL, {.nItemId = 2, .fnCallback = [&] { ++told; }});
  Tap("BtnMax");
  OnBoth([](core::Core& side) { side.Get<core::Me>().RemoveItem(2, 2); });
  Tap("BtnSale");
  EXPECT_TRUE(IsOpen(UI_ITEM_SELL));
  EXPECT_EQ(told, 0);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(2), 2);
  Tap("BtnDec");
  Tap("BtnDec");
  Tap("BtnSale");
  EXPECT_FALSE(IsOpen(UI_ITEM_SELL));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(2), 0);
}

// Lace costs cash and diamonds: the count follows the cash, and the question names both. Silk costs diamonds alone.
TEST_F(Items, TheBuyDialogCountsByTheFirstPriceAndAsksForBoth) {
  Open(UI_ITEM_BUY, {.nItemId = 3});
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), "1/1") << "120 cash at 100 each";
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtGainHint"), "所需现金：");
  Tap("BtnBuy");
  EXPECT_EQ(BoxText(), "你确定花费100现金2钻石购买1件蕾丝吗？");
  Tap("取消");
  Tap("BtnDec");
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), "0/1");
  EXPECT_FALSE(At(UI_ITEM_BUY, "BtnBuy").IsEnabled());
  EXPECT_FALSE(At(UI_ITEM_BUY, "BtnDec").IsEnabled());
  Tap("BtnReturn");

  Open(UI_ITEM_BUY, {.nItemId = 2});
  const int most = std::min(999, FloorToInt((base().nMoney2 + base().nMoney3) / 5));
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), Text("1/", most));
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "ImgPriceType"), "image/ui/player/money2_size_1");
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtGainHint"), "所需钻石：");
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "ImgGainType"), "image/ui/player/money2_size_1");
  Tap("BtnInc");
  EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtGain"), "10");
  Tap("BtnBuy");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买道具");
  EXPECT_EQ(BoxText(), "你确定花费10钻石购买2件丝绸吗？") << "no cash is named";
}

// The count starts at one when the money pays for one, and at none when it pays for none: lace at 100 cash, silk at
// 5 diamonds, bound and paid together.
TEST_F(Items, TheBuyDialogStartsAtOneOnlyWhenTheMoneyPaysForOne) {
  const struct {
    int item;
    Number cash, bound, paid;
    const char* count;
  } cases[] = {
      {3, 100, 0, 0, "1/1"}, {3, 99, 5, 0, "0/0"}, {2, 0, 5, 0, "1/1"},
      {2, 0, 2, 3, "1/1"},   {2, 0, 0, 4, "0/0"},  {2, 99, 2, 2, "0/0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << ": " << c.cash << " cash, " << c.bound << "+" << c.paid
                                    << " diamonds");
    OnBoth([&c](core::Core& side) {
      const core::BaseAttrib& base = side.Get<core::Me>().GetBaseAttrib();
      side.Get<core::Me>().CostMoney(base.nMoney1, base.Diamonds());
      side.Get<core::Me>().AddMoney1(c.cash);
      side.Get<core::Me>().AddMoney2(c.bound);
      side.Get<core::Me>().AddMoney3(c.paid);
    });
    Open(UI_ITEM_BUY, {.nItemId = c.item});
    EXPECT_EQ(TextOf(UI_ITEM_BUY, "TxtBuyCount"), c.count);
    EXPECT_EQ(At(UI_ITEM_BUY, "BtnBuy").IsEnabled(), c.count[0] == '1');
    Tap("BtnReturn");
  }
}

TEST_F(Items, TheSendDialogGivesFlowersToTheRunningFlowerEventOnly) {
  int asked = 0;  // the event page asks for its points again
  Open(UI_ITEM_SEND, {.nItemId = 5, .fnCallback = [&] { ++asked; }});
  EXPECT_EQ(TextOf(UI_ITEM_SEND, "TxtSellCount"), "1/7");
  Tap("BtnDec");
  EXPECT_FALSE(At(UI_ITEM_SEND, "BtnSend").IsEnabled());
  Tap("BtnMax");
  Tap("BtnSend");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "送花");
  EXPECT_EQ(CloseBox(), "送花成功");
  EXPECT_FALSE(IsOpen(UI_ITEM_SEND));
  const List sent = Sent("event_action");
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0]["param"]["count"], Value(7));
  EXPECT_EQ(asked, 1);

  OnBoth([](core::Core& side) { side.Get<core::Activity>().UpdateEvent("garden_star", List{}); });
  Open(UI_ITEM_SEND, {.nItemId = 5, .fnCallback = [&] { ++asked; }});
  Tap("BtnSend");
  EXPECT_TRUE(IsOpen(UI_ITEM_SEND));
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(asked, 1);
}

TEST_F(Items, TheDetailListsOpenSourcesFirstAndLeadsToThem) {
  Open(UI_ITEM_DETAIL, {.nItemId = 3});
  const std::string screen = Screen();
  const auto split = screen.find("裁剪5至6星服饰有几率获得。");
  const auto shop = screen.find("通过随机商店获得。");
  const auto draw = screen.find("通过星愿获取（神秘星光）");
  ASSERT_NE(draw, std::string::npos);
  EXPECT_LT(split, shop);
  EXPECT_LT(shop, draw) << "draws open only past the guide";
  EXPECT_THAT(screen, HasSubstr("未开启"));
  Tap("TblList/0/3");
  EXPECT_FALSE(IsOpen(UI_ITEM_DETAIL));
  EXPECT_TRUE(IsOpen(UI_ITEM));
  EXPECT_THAT(TextOf(UI_ITEM, "TxtNoItemHint"), HasSubstr("相同服饰")) << "the backpack opens on its duplicates";
}

// Past the guide a draw source opens the diamond lottery's page, and closing the lottery goes back to the opener.
class ItemsPastTheGuide : public Items {
 protected:
  void SetUp() override { Login(PastGuideSave(ITEMS)); }
};

TEST_F(ItemsPastTheGuide, ADrawSourceLeadsToTheDiamondLotteryAndBack) {
  int reopened = 0;
  Open(UI_ITEM_DETAIL, {.nItemId = 3, .fnCallback = [&] { ++reopened; }});
  const std::vector<std::string> rows = At(UI_ITEM_DETAIL, "TblList").Cells(true);
  const auto draw = std::ranges::find_if(rows, [](const std::string& row) { return row.find("星愿") != row.npos; });
  ASSERT_NE(draw, rows.end()) << Screen();
  Tap(Text("TblList/", draw - rows.begin(), "/3"));
  ASSERT_TRUE(IsOpen(UI_LUCKYCARD)) << Screen();
  EXPECT_FALSE(IsOpen(UI_ITEM_DETAIL));
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_LUCKYCARD, "BtnPanelRight").IsVisible()) << "the first page, not the limited one";
  EXPECT_EQ(reopened, 0);
  ui().CloseWindow(UI_LUCKYCARD);
  EXPECT_EQ(reopened, 1);
}

// Each open source but a task has a button that leads to its place, closing the detail; a closed one is greyed.
TEST_F(ItemsPastTheGuide, EachOpenSourceLeadsToItsPlace) {
  const auto row = [this](std::string_view title) {
    const standin::Control& list = At(UI_ITEM_DETAIL, "TblList");
    for (int index = 0; index < Count(list.Cells()); ++index) {
      if (list.Layer(index, 2).Words() == title) return index;
    }
    ADD_FAILURE() << title << " is not listed";
    return 0;
  };
  struct Case {
    int item;
    std::string title;
    std::vector<WindowKey> opens;
    std::string scene;
    bool closesDyeing = false;
  };
  const std::vector<Case> cases{
      {1, "通过表演常识课获取", {UI_CASUALGAME_LIST}, ""},
      {4, "通过星愿兑换获取", {UI_LUCKYCARD, UI_EXCHANGE_LIST}, ""},
      {3, "通过随机商店获得。", {UI_RANDOM_SHOP}, "", true},
      {4, "通过搭配赛获得。", {}, "competition_scene", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.title);
    // Followed from the backpack, over the dyeing screen: the backpack goes, and the dyeing screen with the shop and
    // the contest.
    Open(UI_RANSE);
    Open(UI_ITEM);
    Open(UI_ITEM_DETAIL, {.nItemId = each.item});
    const int index = row(each.title);
    EXPECT_EQ(At(UI_ITEM_DETAIL, "TblList").Layer(index, 2).Colour(), "#995617");
    Tap(Text("TblList/", index, "/3"));
    EXPECT_FALSE(IsOpen(UI_ITEM_DETAIL));
    EXPECT_FALSE(IsOpen(UI_ITEM));
    EXPECT_EQ(IsOpen(UI_RANSE), !each.closesDyeing);
    for (const WindowKey window : each.opens) {
      EXPECT_TRUE(IsOpen(window) || std::ranges::any_of(log.warnings,
                                                        [&](const std::string& line) {
                                                          return line ==
                                                                 Text(window.name, " does not open: it has no class");
                                                        }))
          << window.name;
    }
    if (!each.scene.empty()) {
      Settle();
      EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), each.scene);
    }
    ui().CloseOtherWindow();
  }
  Open(UI_ITEM_DETAIL, {.nItemId = 5});
  EXPECT_EQ(At(UI_ITEM_DETAIL, "TblList").Layer(0, 2).Words(), "暂时无法通过明星课堂获得");
  EXPECT_FALSE(At(UI_ITEM_DETAIL, "TblList").Layer(0, 3).object) << "a task has no way there";
}

// Before the guide's draws a draw source is greyed and locked.
TEST_F(Items, AClosedSourceIsGreyedAndLocked) {
  Open(UI_ITEM_DETAIL, {.nItemId = 4});
  const standin::Control& list = At(UI_ITEM_DETAIL, "TblList");
  const int last = Count(list.Cells()) - 1;
  EXPECT_EQ(list.Layer(last, 4).Picture(), "image/ui/common/btn_corner_gray_lock_9sprite");
  EXPECT_EQ(list.Layer(last, 5).Words(), "未开启");
  EXPECT_EQ(list.Layer(last, 2).Colour(), "#70654F");
}

// The draw sources open at the guide's step past its draws, not at the draws' own step.
TEST_F(Items, TheDrawSourcesOpenPastTheGuidesDraws) {
  for (const auto& [step, open] : {std::pair{46, false}, {47, true}}) {
    SCOPED_TRACE(step);
    Login(RichSave(Text(R"({"guide": {"status": )", step, "}}")));
    ui().CloseOtherWindow();
    Settle();
    Open(UI_ITEM_DETAIL, {.nItemId = 4});
    const standin::Control& list = At(UI_ITEM_DETAIL, "TblList");
    const int last = Count(list.Cells()) - 1;
    EXPECT_EQ(list.Layer(last, 5).Words(), open ? "" : "未开启");
    Logout();
  }
}

// A lesson source opens at the lesson's own level: the performance basics ask for level 3.
TEST_F(Items, ALessonSourceOpensAtItsLevel) {
  for (const auto& [level, open] : {std::pair{2, false}, {3, true}, {4, true}}) {
    SCOPED_TRACE(level);
    Login(RichSave(Text(R"({"base": {"level": )", level, "}}")));
    ui().CloseOtherWindow();
    Settle();
    Open(UI_ITEM_DETAIL, {.nItemId = 1});
    const standin::Control& list = At(UI_ITEM_DETAIL, "TblList");
    // The draws are closed before the guide's, so the lesson leads either way.
    const int lesson = 0;
    EXPECT_EQ(list.Layer(lesson, 2).Words(), "通过表演常识课获取");
    EXPECT_EQ(list.Layer(lesson, 2).Colour(), open ? "#995617" : "#70654F");
    EXPECT_EQ(list.Layer(lesson, 5).Words(), open ? "" : "未开启");
    EXPECT_EQ(static_cast<bool>(list.Layer(lesson, 3).object), open);
    Logout();
  }
}

// The starter edition's detail leads nowhere: it offers the full game.
class ItemsOnTheStarter : public Items {
 protected:
  void SetUp() override {
    host.app.data.bStarterEdition = true;
    Login(RichSave(R"({"base": {"level": 10}})"));
  }
};

TEST_F(ItemsOnTheStarter, TheDetailOffersTheFullGame) {
  Open(UI_ITEM_DETAIL, {.nItemId = 3});
  Tap("TblList/0/3");
  EXPECT_THAT(BoxText(), HasSubstr("获取途径"));
  EXPECT_TRUE(IsOpen(UI_ITEM_DETAIL));
  EXPECT_FALSE(IsOpen(UI_ITEM));
}

TEST_F(Items, TheBackpackOffersOnlyTicketsBetterThanTheVipDiscount) {
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddItem(111, 1);
    side.Get<core::Me>().AddItem(113, 2);
  });
  std::optional<int> picked;
  Open(UI_ITEM,
       {.pick = PickSaleTicket{.money_type = core::MONEY_TYPE_MONEY2, .fnCallback = [&](int id) { picked = id; }}});
  EXPECT_FALSE(At(UI_ITEM, "TabDrawing").IsVisible());
  EXPECT_EQ(TextOf(UI_ITEM, "TxtName"), ItemName(113)) << "the first offered is selected";
  EXPECT_EQ(TextOf(UI_ITEM, "BtnFunc"), "使用");
  Tap("BtnFunc");
  EXPECT_EQ(picked, 113);
  EXPECT_TRUE(IsOpen(UI_ITEM)) << "the opener closes it";
  EXPECT_FALSE(CanTap("GrdItems/1")) << "the cash ticket is not offered";
}

// A box whose only drop is stuff, cash, diamonds and energy at once.
class RandomBoxes : public Items {
 protected:
  void SetUp() override {
    files.Override("/common/item/box_cloth.csv",
                   "item_id,item_count,costume_id,money1,money2,energy,sure_count,rid,channce\n5,2,,200,7,4,,,1\n");
    Login(RichSave(R"({"item": {"inventory": [{"id": 602, "count": 1}]}})"));
  }
};

// The answer shows the energy, the cash and the diamonds before the stuff.
TEST_F(RandomBoxes, TheAnswerShowsWhatTheBoxGaveInItsOrder) {
  ASSERT_TRUE(item().OpenRandomBox(602, 1));
  Wait({.seconds = 2});
  std::vector<std::string> entries;
  for (int n = 0; n < 10 && IsOpen(UI_BONUS); ++n) {
    entries.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("BtnContinue");
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"体力 ×4", "现金 ×200", "钻石 ×7", "碎布 ×2"}));
}

// A source row for an id that is no item stops the start, naming its row.
class ItemSources : public Journey {};

TEST_F(ItemSources, ARowForNoItemStopsTheStart) {
  files.AppendTo("/client/item/item_provenance.csv", "99999,1,,,,,,,,,,,\n");
  const std::string fault = "/client/item/item_provenance.csv:10: id: not an item";
  Tolerate(fault);
  Start();
  EXPECT_THAT(FindFaults(host), testing::Contains(testing::EndsWith(fault)));
  EXPECT_FALSE(IsOpen(UI_LOGIN)) << Screen();
  EndsUncompared("nobody logs in");
}

}  // namespace
}  // namespace perlan::client

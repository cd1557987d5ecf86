#include <set>

#include "client/guide/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/windows.h"
#include "client/main_screen/windows.h"
#include "client/npc/npc_object.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/shop/shop.h"
#include "client/shop/windows.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/shop/shop.h"
#include "support/client/journey.h"
#include "support/client/ticket_picker.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

// VIP level 5 pays 95 of a hundred.
constexpr char VIP5[] = R"({"base": {"recharge": 5000, "money1": 100, "money2": 5000, "money3": 5000}})";

constexpr int PAID_TICKET = 115;  // 40% off paid-diamond prices

class CostumeShops : public Journey {
 protected:
  void EnterShop(std::string_view scene, WindowKey shop, std::string_view save = VIP5) {
    Login(RichSave(save));
    game().Get<Scene>().LoadScene(scene);
    Settle();
    if (shop == UI_SHOP) Open(UI_SHOP);
    if (shop == UI_SHOP_ADVANCE) Open(UI_SHOP_ADVANCE);
  }

  bool Owns(int costumeId) { return core().Get<core::Me>().GetCostumeStatus(costumeId).has_value(); }
  bool Wears(int costumeId) {
    const std::vector<int> worn = core().Get<core::Me>().GetWearing();
    return std::find(worn.begin(), worn.end(), costumeId) != worn.end();
  }
};

TEST_F(CostumeShops, TheSceneShopSellsAtTheVipPriceAndLeadsToTheMallWhenCashIsShort) {
  EnterShop("sh_shop", UI_SHOP);
  EXPECT_EQ(TextOf(UI_SHOP, "TxtVipSale"), "9.5");
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("GrdSuit/1");
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "抹胸鱼尾裙");
  Tap("购买");
  EXPECT_EQ(BoxText(), "是否愿意花费76钻石购买此件服饰，也可使用贵宾券享受更多折扣");
  Tap("确定");
  EXPECT_TRUE(Owns(190007));
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 76);
  ASSERT_EQ(Sent("shop_buy").size(), 1u);
  EXPECT_EQ(Sent("shop_buy")[0]["nShopId"], Value(1));

  Tap("GrdSuit/0");
  Tap("购买");
  EXPECT_EQ(BoxText(), "是否愿意花费855现金购买此件服饰，也可使用贵宾券享受更多折扣");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  Tap("获取现金");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(Owns(190020));
  ui().CloseWindow(UI_IBSHOP);

  // Paying on the way out without the cash is refused, and the shop stays open.
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付信息");
  EXPECT_EQ(BoxText(), "你需要支付855现金购买身上的服饰，或者宽衣离开。");
  Tap("立即购买");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  ui().CloseWindow(UI_MSGBOX);
  EXPECT_TRUE(IsOpen(UI_SHOP));
  EXPECT_FALSE(Owns(190020));

  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付855现金购买身上的服饰，或者宽衣离开。");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_SHOP));
  EXPECT_FALSE(Wears(190020));
}

// The dresses by level: the cash dress, two diamond ones, and last the one of level 10, locked. A cell's list price is
// struck above the VIP price; the piece tried on last carries the buy and strip buttons in its frame.
// Each scene shop lays its goods on the eleven category tabs, in the order of the class bar and then the jewellery
// bar, each tab with its classes; a costume of any other class is on none, and none is on two.
TEST_F(CostumeShops, TheSceneShopsShelvesAreTheCategoryTabsWithTheirClasses) {
  // A piece of every listed class, and one of a class that no tab lists.
  files.AppendTo("/common/shop/sh_boutique.csv",
                 "160056\n320001\n220001\n158001\n370001\n138001\n200001\n380001\n418012\n120001\n260001\n418053\n"
                 "420356\n238003\n180001\n250001\n280001\n350001\n400001\n390001\n110001\n348012\n");
  Login(RichSave());
  const std::vector<std::pair<std::string, std::set<int>>> tabs = {
      {"GrdSuit", {19, 32}},  {"GrdOutCoat", {22}},  {"GrdCoat", {15, 34}}, {"GrdPants", {13, 20, 35}},
      {"GrdShoes", {14, 12}}, {"GrdBag", {26, 33}},  {"GrdNeck", {24}},     {"GrdHand", {23, 18}},
      {"GrdFace", {25, 28}},  {"GrdHead", {30, 37}}, {"GrdBack", {36, 3}},
  };
  std::set<int> classesSeen;
  for (int shop = 1; shop <= Count(core().Get<core::Shop>().GetShopInfo()); ++shop) {
    SCOPED_TRACE(shop);
    const std::vector<ShopShelf> shelves = game().Get<Shop>().ScenesShelves(shop);
    ASSERT_EQ(shelves.size(), tabs.size());
    size_t shelved = 0;
    for (size_t tab = 0; tab < tabs.size(); ++tab) {
      EXPECT_EQ(shelves[tab].grid, tabs[tab].first);
      for (const ShopGoodsEntry& goods : shelves[tab].goods) {
        EXPECT_TRUE(tabs[tab].second.contains(goods.tbSetting->classid)) << goods.tbSetting->id;
        classesSeen.insert(goods.tbSetting->classid);
      }
      shelved += shelves[tab].goods.size();
    }
    size_t shelvable = 0;
    for (const ShopGoodsEntry& goods : game().Get<Shop>().ListGoods(shop)) {
      shelvable +=
          std::ranges::any_of(tabs, [&](const auto& each) { return each.second.contains(goods.tbSetting->classid); });
    }
    EXPECT_EQ(shelved, shelvable);
  }
  EXPECT_EQ(classesSeen.size(), 21u);

  // The screen lays each shelf on its own grid, piece for piece.
  game().Get<Scene>().LoadScene("sh_shop");
  Settle();
  Open(UI_SHOP);
  const std::vector<ShopShelf> shelves =
      game().Get<Shop>().ScenesShelves(game().Get<Shop>().FindShopId("sh_shop").value());
  ASSERT_EQ(shelves.size(), tabs.size());
  for (size_t tab = 0; tab < tabs.size(); ++tab) {
    SCOPED_TRACE(shelves[tab].grid);
    ASSERT_FALSE(shelves[tab].goods.empty());
    // The class bar's tabs first; its last opens the jewellery bar, whose first tab leads back.
    if (tab == 6) Tap("PageShop/6");
    Tap(tab < 6 ? Text("PageShop/", tab) : Text("PageJewelry/", tab - 5));
    EXPECT_EQ(At(UI_SHOP, shelves[tab].grid).Cells(false).size(), shelves[tab].goods.size());
  }
}

TEST_F(CostumeShops, TheSceneShopsCellsShowPricesLocksAndWhatIsTriedOn) {
  EnterShop("sh_shop", UI_SHOP, R"({"base": {"level": 5, "recharge": 5000, "money2": 5000}})");
  const standin::Control& suits = At(UI_SHOP, "GrdSuit");
  EXPECT_EQ(suits.GridSize(), std::pair(2, 3));
  struct Price {
    int cell;
    std::string icon, list, vip;
  };
  for (const Price& each :
       {Price{0, "image/ui/player/money1_size_2", "900", "855"}, Price{1, "image/ui/player/money2_size_2", "80", "76"},
        Price{2, "image/ui/player/money2_size_2", "120", "114"}}) {
    EXPECT_EQ(suits.Layer(each.cell, 7).Picture(), each.icon) << each.cell;
    EXPECT_EQ(suits.Layer(each.cell, 8).Words(), each.list) << each.cell;
    EXPECT_EQ(suits.Layer(each.cell, 9).Picture(), "image/ui/common/red_line") << each.cell;
    EXPECT_EQ(suits.Layer(each.cell, 10).Words(), each.vip) << each.cell;
  }
  EXPECT_EQ(suits.Layer(3, 14).Picture(), "image/ui/avatar/avatar_lock");
  EXPECT_EQ(suits.Layer(3, 15).Words(), "10级");
  EXPECT_FALSE(suits.Layer(3, 8).object) << "a locked piece shows no price";

  Tap("GrdSuit/1");
  EXPECT_EQ(suits.Layer(1, 17).Picture(), "image/ui/avatar/click_outline");
  EXPECT_EQ(suits.Layer(1, 2).Words(), "购买");
  EXPECT_EQ(suits.Layer(1, 4).Words(), "脱下");
  Tap("GrdSuit/0");
  EXPECT_EQ(suits.Layer(0, 17).Picture(), "image/ui/avatar/click_outline");
  EXPECT_FALSE(suits.Layer(1, 17).object) << "one dress at a time";
  Tap("GrdSuit/3");
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "奶油针织裙") << "a locked piece is not tried on";
  Tap("脱下");
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "");
  EXPECT_FALSE(suits.Layer(0, 17).object);

  EXPECT_FALSE(At(UI_SHOP, "TxtNoAvatar").IsVisible());
  Tap("PageShop/5");
  EXPECT_TRUE(At(UI_SHOP, "TxtNoAvatar").IsVisible()) << "no bags on sale";
  Tap("PageShop/6");
  EXPECT_EQ(TextOf(UI_SHOP, "PageJewelry"), "1");
  Tap("PageJewelry/0");
  EXPECT_EQ(TextOf(UI_SHOP, "PageShop"), "0");
  EXPECT_TRUE(CanTap("GrdSuit/1"));
}

// The velvet dress has both prices: its cell shows the diamonds, its box asks for the cash, and it costs both.
TEST_F(CostumeShops, APieceWithBothPricesCostsBoth) {
  EnterShop(
      "sh_shop", UI_SHOP,
      R"({"base": {"level": 10, "fame": 300, "recharge": 5000, "money1": 5000, "money2": 5000, "money3": 5000}})");
  const standin::Control& suits = At(UI_SHOP, "GrdSuit");
  EXPECT_EQ(suits.Layer(3, 7).Picture(), "image/ui/player/money2_size_2");
  EXPECT_EQ(suits.Layer(3, 10).Words(), "19");
  const Number cash = base().nMoney1;
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("GrdSuit/3");
  // Worn on the way out, it asks for both.
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付2850现金19钻石购买身上的服饰，或者宽衣离开。");
  ui().CloseWindow(UI_MSGBOX);
  Tap("购买");
  EXPECT_EQ(BoxText(), "是否愿意花费2850现金购买此件服饰，也可使用贵宾券享受更多折扣");
  Tap("确定");
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(Owns(190006));
  EXPECT_EQ(base().nMoney1, cash - 2850);
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 19);
  EXPECT_EQ(suits.Layer(3, 3).Picture(), "image/ui/common/complete_label");
}

// Showing only what the player lacks: a piece bought meanwhile stays listed, marked owned, until the next press.
TEST_F(CostumeShops, TheNotOwnedModeKeepsAPieceBoughtUntilTheNextPress) {
  EnterShop("sh_shop", UI_SHOP,
            R"({"base": {"recharge": 5000, "money2": 5000}, "costume": {"list": [{"id": 290001, "wear": true},
                {"id": 190007}]}})");
  Tap("BtnShowPart");
  EXPECT_EQ(At(UI_SHOP, "BtnShowPart").Images().normal, "image/ui/player/icon_havent_btn");
  const standin::Control& suits = At(UI_SHOP, "GrdSuit");
  EXPECT_EQ(suits.GridSize(), std::pair(1, 3));
  Tap("GrdSuit/1");
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "旗袍·青花");
  Tap("购买");
  Tap("确定");
  EXPECT_TRUE(Owns(190008));
  EXPECT_EQ(suits.Layer(1, 3).Picture(), "image/ui/common/complete_label");
  // Going to another tab and back, or through the jewellery bar, keeps the list as it was.
  Tap("PageShop/1");
  Tap("PageShop/6");
  Tap("PageJewelry/0");
  EXPECT_EQ(suits.Layer(1, 3).Picture(), "image/ui/common/complete_label");
  EXPECT_TRUE(suits.Layer(2, 1).object) << "the dress bought is still listed";
  Tap("BtnShowPart");
  EXPECT_EQ(At(UI_SHOP, "BtnShowPart").Images().normal, "image/ui/player/icon_all_btn");
  EXPECT_EQ(suits.GridSize(), std::pair(2, 3));
  Tap("BtnShowPart");
  EXPECT_EQ(suits.GridSize(), std::pair(1, 3));
  EXPECT_TRUE(suits.Layer(1, 1).object);
  EXPECT_FALSE(suits.Layer(2, 1).object) << "two dresses left to buy";
}

// Undressing gives back the worn outfit on the tab in view: she stays on the jewellery tab she chose, and the piece
// she had tried on there loses its frame and its buttons.
TEST_F(CostumeShops, UndressingKeepsTheJewelleryTabInView) {
  constexpr int RING = 180001;
  files.AppendTo("/common/shop/sh_boutique.csv", Text(RING, "\n"));
  EnterShop("sh_shop", UI_SHOP);
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  Tap("PageShop/6");
  Tap("PageJewelry/2");
  const standin::Control& hands = At(UI_SHOP, "GrdHand");
  Tap("GrdHand/0");
  ASSERT_EQ(TextOf(UI_SHOP, "TxtName"), "素圈戒指");
  ASSERT_EQ(hands.Layer(0, 17).Picture(), "image/ui/avatar/click_outline");
  Tap("BtnUndress");
  EXPECT_EQ(TextOf(UI_SHOP, "PageJewelry"), "2");
  EXPECT_TRUE(CanTap("GrdHand/0")) << Screen();
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "");
  EXPECT_FALSE(hands.Layer(0, 17).object);
  EXPECT_FALSE(hands.Layer(0, 2).object);
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SHOP));
  Sync();
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);
}

// The cancel button ends a search and nothing else: with no search shown, the piece tried on stays chosen.
TEST_F(CostumeShops, CancelWithoutASearchKeepsThePieceChosen) {
  EnterShop("sh_shop", UI_SHOP);
  const standin::Control& suits = At(UI_SHOP, "GrdSuit");
  Tap("GrdSuit/1");
  ASSERT_EQ(TextOf(UI_SHOP, "TxtName"), "抹胸鱼尾裙");
  Tap("BtnCancel");
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "抹胸鱼尾裙");
  EXPECT_EQ(suits.Layer(1, 17).Picture(), "image/ui/avatar/click_outline");
  EXPECT_EQ(suits.Layer(1, 2).Words(), "购买");
}

// At guide step 12 the guide tries the first dress on, buys it and leads out of the shop.
TEST_F(CostumeShops, TheGuideBuysTheFirstDressAndLeadsOut) {
  EnterShop("sh_shop", UI_SHOP, R"({"base": {"recharge": 5000, "money1": 5000}, "guide": {"status": 12}})");
  EXPECT_THAT(Screen(), HasSubstr("点击换上这件衣服"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "奶油针织裙");
  EXPECT_THAT(Screen(), HasSubstr("就是这件了，点击购买"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(BoxText(), "是否愿意花费855现金购买此件服饰，也可使用贵宾券享受更多折扣");
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible()) << "the box points at its first button";
  Tap("确定");
  EXPECT_TRUE(Owns(190020));
  EXPECT_THAT(Screen(), HasSubstr("换好衣服，点击离开商店"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_FALSE(IsOpen(UI_SHOP));
  Sync();
  EXPECT_TRUE(Wears(190020));
}

// The guide's buy box stands alone: the cover that led to it is gone, so a buy turned down leaves the shop to the
// player.
TEST_F(CostumeShops, TheGuidesBuyBoxTurnedDownLeavesTheShopUncovered) {
  EnterShop("sh_shop", UI_SHOP, R"({"base": {"recharge": 5000, "money1": 5000}, "guide": {"status": 12}})");
  Tap("UI_GUIDECOVER.ImgCover");
  Tap("UI_GUIDECOVER.ImgCover");
  ASSERT_EQ(BoxText(), "是否愿意花费855现金购买此件服饰，也可使用贵宾券享受更多折扣");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_THAT(Screen(), Not(HasSubstr("就是这件了，点击购买")));
  EXPECT_FALSE(Owns(190020));
  EXPECT_TRUE(CanTap("GrdSuit/1")) << Screen();
}

// At the guide's next step, leaving the shop opens the menu on the right, from which the guide goes on.
TEST_F(CostumeShops, LeavingAtTheGuidesNextStepOpensTheRightMenu) {
  EnterShop("sh_shop", UI_SHOP, R"({"base": {"recharge": 5000, "money1": 5000}, "guide": {"status": 13}})");
  game().Get<Ui>().CloseWindow(UI_RIGHTMENU);
  ASSERT_FALSE(IsOpen(UI_RIGHTMENU));
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SHOP));
  EXPECT_TRUE(IsOpen(UI_RIGHTMENU));
}

// A piece tried on and not owned that costs nothing has no price to pay on the way out, and the rule would not let it
// be worn: leaving waits until it comes off.
class FreePieceShops : public CostumeShops {
 protected:
  static constexpr int FREE_SHIRT = 510025;

  void LeaveIn(std::string_view scene, WindowKey shop, std::string_view tab, std::string_view cell) {
    files.Override("/common/shop/sh_boutique.csv", Text("190007\n", FREE_SHIRT, "\n"));
    files.Override("/common/shop/taiwan_couture.csv", Text("190009\n", FREE_SHIRT, "\n"));
    EnterShop(scene, shop);
    Tap(tab);
    Tap(cell);
    ASSERT_EQ(TextOf(shop, "TxtName"), "典礼衬衫");
    Tap("BtnClose");
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
    EXPECT_TRUE(IsOpen(shop));
    Tap("BtnUndress");
    Tap("BtnClose");
    EXPECT_FALSE(IsOpen(shop));
  }
};

TEST_F(FreePieceShops, TheSceneShopWaitsForAFreePieceToComeOff) {
  LeaveIn("sh_shop", UI_SHOP, "PageShop/2", "GrdCoat/0");
}

TEST_F(FreePieceShops, TheAdvancedShopWaitsForAFreePieceToComeOff) {
  LeaveIn("taiwan_shop", UI_SHOP_ADVANCE, "PageShop/1", "GrdOutCoat/0");
}

// A cash ticket better than the VIP discount is offered for the cash dress, and charges its own price: 700 cash pay
// for it, though not for the VIP price.
TEST_F(CostumeShops, TheSceneShopsTicketChargesItsOwnPrice) {
  constexpr int CASH_TICKET = 112;  // 30% off cash prices
  EnterShop("sh_shop", UI_SHOP,
            R"({"base": {"recharge": 5000, "money1": 700}, "item": {"inventory": [{"id": 112, "count": 1}]}})");
  PickTicketsInTheBackpack<core::MONEY_TYPE_MONEY1, CASH_TICKET>(host);
  const Number cash = base().nMoney1;
  Tap("GrdSuit/0");
  Tap("购买");
  EXPECT_EQ(BoxText(), "是否愿意花费855现金购买此件服饰，也可使用贵宾券享受更多折扣");
  Tap("贵宾券");
  EXPECT_EQ(BoxText(), "是否愿意花费630现金购买此件服饰（原价900现金，打7折）");
  Tap("确定");
  EXPECT_TRUE(Owns(190020));
  EXPECT_EQ(base().nMoney1, cash - 630);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(CASH_TICKET), 0);
  ASSERT_EQ(Sent("shop_buy").size(), 1u);
  EXPECT_EQ(Sent("shop_buy")[0]["nSaleTicket"], Value(CASH_TICKET));
}

TEST_F(CostumeShops, AShopWindowInASceneWithoutAShopShowsNoTab) {
  EnterShop("sh_new_world", UI_SHOP);
  ASSERT_TRUE(IsOpen(UI_SHOP));
  for (std::string_view control : {"PageShop", "PageJewelry", "GrdSuit", "GrdNeck", "TxtNoAvatar"}) {
    EXPECT_FALSE(At(UI_SHOP, control).IsVisible()) << control;
  }
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SHOP));
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);
}

// A search hides the images of the tabs, of which the scene shop's have none: the rest of the window stays, and
// cancelling leads back to the goods.
TEST_F(CostumeShops, ASearchKeepsTheShopInView) {
  EnterShop("sh_shop", UI_SHOP);
  Tap("PageShop/1");
  Tap("BtnInputName");
  Type("../..");
  EXPECT_TRUE(CanTap("UI_SHOP.BtnClose")) << Screen();
  EXPECT_TRUE(CanTap("UI_SHOP.BtnCancel")) << Screen();
  Tap("BtnCancel");
  EXPECT_TRUE(CanTap("GrdOutCoat/0")) << Screen();
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SHOP));
}

// A search begun on the jewellery bar gives it back when cancelled.
TEST_F(CostumeShops, CancellingASearchShowsTheBarItHid) {
  EnterShop("sh_shop", UI_SHOP);
  Tap("PageShop/6");
  ASSERT_TRUE(CanTap("PageJewelry/2")) << Screen();
  Tap("BtnInputName");
  Type("裙");
  EXPECT_FALSE(CanTap("PageJewelry/2"));
  EXPECT_FALSE(At(UI_SHOP, "BtnShowPart").IsVisible());
  Tap("BtnCancel");
  EXPECT_TRUE(CanTap("PageJewelry/2")) << Screen();
  EXPECT_FALSE(CanTap("PageShop/1")) << "the class bar stays away";
  EXPECT_TRUE(At(UI_SHOP, "BtnShowPart").IsVisible());
  EXPECT_EQ(TextOf(UI_SHOP, "TxtInputName"), "");
}

TEST_F(CostumeShops, ASearchByNameListsTheGoodsThatCarryIt) {
  EnterShop("sh_shop", UI_SHOP);
  Tap("BtnInputName");
  Type("鱼尾");
  ASSERT_TRUE(CanTap("GrdSearch/0")) << Screen();
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_SHOP, "TxtName"), "抹胸鱼尾裙");
}

TEST_F(CostumeShops, APieceBoughtAndWornStaysOnAfterLeaving) {
  EnterShop("sh_shop", UI_SHOP);
  Tap("GrdSuit/1");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付76钻石购买身上的服饰，或者宽衣离开。");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_SHOP));
  EXPECT_TRUE(Owns(190007));
  Sync();
  EXPECT_TRUE(Wears(190007));
}

// Leaving the advanced shop in an unpaid piece asks; going on choosing pays for nothing and stays.
TEST_F(CostumeShops, GoingOnChoosingInTheAdvancedShopBuysNothing) {
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE);
  const Number paid = base().nMoney3;
  Tap("GrdPerlan/0");
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_MSGBOX));
  Tap("继续挑选");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(IsOpen(UI_SHOP_ADVANCE));
  EXPECT_FALSE(Owns(190009));
  EXPECT_EQ(base().nMoney3, paid);
}

// Undressing on the way out wears the outfit the shop opened on, as the dressing rules read it: a worn piece that the
// catalogue no longer knows is left off.
TEST_F(CostumeShops, UndressingOnLeavingWearsTheOpeningOutfitAsTheShopReadIt) {
  const std::vector<int> outfit = {150001, 130001, 410001, 290001, 300001, 310001, 330017, 348012};
  std::string list;
  for (int id : outfit) list += Text(R"({"id": )", id, R"(, "wear": true}, )");
  EnterShop("sh_shop", UI_SHOP,
            Text(R"({"base": {"recharge": 5000}, "costume": {"list": [)", list, R"({"id": 999999, "wear": true}]}})"));
  Tap("GrdSuit/1");
  Tap("BtnClose");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_SHOP));
  Sync();
  EXPECT_THAT(core().Get<core::Me>().GetWearing(), testing::UnorderedElementsAreArray(outfit));
  EXPECT_FALSE(Owns(190007));
}

// Paying on the way out of the advanced shop keeps the piece on.
TEST_F(CostumeShops, APieceBoughtOnLeavingTheAdvancedShopStaysOn) {
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE);
  const Number paid = base().nMoney3;
  Tap("GrdPerlan/0");
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付信息");
  EXPECT_EQ(BoxText(),
            "你需要支付285付费钻石购买身上的服饰，或者宽衣离开。(当前拥有10000钻石，其中有5000付费钻石、5000免费钻石)");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_SHOP_ADVANCE));
  EXPECT_TRUE(Owns(190009));
  EXPECT_EQ(base().nMoney3, paid - 285);
  Sync();
  EXPECT_TRUE(Wears(190009));
}

// Undressing on the way out of the advanced shop buys nothing and gives back what was worn before.
TEST_F(CostumeShops, UndressingOnLeavingTheAdvancedShopGivesBackTheOutfit) {
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE);
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  const Number paid = base().nMoney3;
  Tap("GrdPerlan/0");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付信息");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_SHOP_ADVANCE));
  EXPECT_FALSE(Owns(190009));
  EXPECT_EQ(base().nMoney3, paid);
  Sync();
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);
  EXPECT_TRUE(Sent("shop_buy").empty());
}

TEST_F(CostumeShops, TheAdvancedShopChargesPaidDiamondsAtTheVipPrice) {
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE);
  const Number paid = base().nMoney3;
  const Number bound = base().nMoney2;
  Tap("GrdPerlan/0");
  EXPECT_EQ(TextOf(UI_SHOP_ADVANCE, "TxtName"), "高定羽毛礼服");
  Tap("购买");
  EXPECT_EQ(BoxText(),
            "是否愿意花费285付费钻石购买此件服饰(当前拥有10000钻石，其中有5000付费钻石、5000免费钻石)，"
            "也可使用贵宾券享受更多折扣");
  EXPECT_THAT(At(UI_SHOP_ADVANCE, "GrdPerlan").Cells(true)[0], HasSubstr("285"));
  Tap("确定");
  EXPECT_TRUE(Owns(190009));
  EXPECT_EQ(base().nMoney3, paid - 285);
  EXPECT_EQ(base().nMoney2, bound) << "bound diamonds don't pay here";
  // Its cell is drawn again as owned, with the button that takes it off and without its price.
  const std::string cell = At(UI_SHOP_ADVANCE, "GrdPerlan").Cells(true)[0];
  EXPECT_THAT(cell, HasSubstr("image/ui/common/complete_label"));
  EXPECT_THAT(cell, HasSubstr("脱下"));
  EXPECT_THAT(cell, Not(HasSubstr("285")));
}

// Short of paid diamonds, the advanced shop leads to the mall; a recharge there that lifts the VIP level shows its
// sale, and its prices, in the shop once the mall closes.
TEST_F(CostumeShops, TheAdvancedShopShowsTheSaleOfARechargeInTheMall) {
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE, R"({"base": {"recharge": 5000, "money2": 5000, "money3": 100}})");
  EXPECT_EQ(TextOf(UI_SHOP_ADVANCE, "TxtVipSale"), "9.5");
  EXPECT_THAT(At(UI_SHOP_ADVANCE, "GrdPerlan").Cells(true)[0], HasSubstr("285"));
  Tap("GrdPerlan/0");
  Tap("购买");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您的付费钻石不足，无法完成本次支付！");
  Tap("获取钻石");
  ASSERT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(Owns(190009));
  // VIP level 8 pays 90 of a hundred.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddRecharge(25000); });
  ui().CloseWindow(UI_IBSHOP);
  Settle();
  EXPECT_EQ(TextOf(UI_SHOP_ADVANCE, "TxtVipSale"), "9");
  EXPECT_THAT(At(UI_SHOP_ADVANCE, "GrdPerlan").Cells(true)[0], HasSubstr("270"));
}

TEST_F(CostumeShops, TheAdvancedShopsTicketIsForPaidDiamonds) {
  EnterShop(
      "taiwan_shop", UI_SHOP_ADVANCE,
      R"({"base": {"recharge": 5000, "money2": 5000, "money3": 5000}, "item": {"inventory": [{"id": 115, "count": 1}]}})");
  PickTicketsInTheBackpack<core::MONEY_TYPE_MONEY3, PAID_TICKET>(host);
  const Number paid = base().nMoney3;
  Tap("GrdPerlan/0");
  Tap("购买");
  Tap("贵宾券");
  EXPECT_EQ(BoxText(), "是否愿意花费180付费钻石购买此件服饰（原价300付费钻石，打6折）");
  Tap("确定");
  EXPECT_TRUE(Owns(190009));
  EXPECT_EQ(base().nMoney3, paid - 180);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(PAID_TICKET), 0);
}

TEST_F(CostumeShops, AnOwnedPieceAboveThePlayersLevelIsMarkedOwnedAndLockedInTheAdvancedShop) {
  std::string costumes = *files.GetSetting("/common/avatar/costume.csv");
  const std::string crystal = "高定水晶礼服,suit_common_16,,999,499,6,,,3,";
  ASSERT_NE(costumes.find(crystal), std::string::npos);
  costumes.replace(costumes.find(crystal), crystal.size(), "高定水晶礼服,suit_common_16,,999,499,6,90,,3,");
  files.Override("/common/avatar/costume.csv", costumes);
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE,
            R"({"base": {"recharge": 5000}, "costume": {"list": [{"id": 290001, "wear": true}, {"id": 190010}]}})");
  Tap("PageShop/1");
  const std::vector<std::string> cells = At(UI_SHOP_ADVANCE, "GrdOutCoat").Cells(true);
  const auto crystalCell = std::find_if(cells.begin(), cells.end(), [](const std::string& cell) {
    return cell.find("suit_common_16") != std::string::npos;
  });
  ASSERT_NE(crystalCell, cells.end());
  EXPECT_THAT(*crystalCell, HasSubstr("complete_label"));
  EXPECT_THAT(*crystalCell, HasSubstr("avatar_lock"));
  EXPECT_THAT(*crystalCell, HasSubstr("90级"));
  EXPECT_THAT(*crystalCell, Not(HasSubstr("vip_icon"))) << "the lock hides the VIP level the gown asks for";
}

TEST_F(CostumeShops, TheAdvancedShopStrikesTheListPriceAboveTheVipPrice) {
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE);
  Tap("PageShop/1");
  const std::vector<std::string> cells = At(UI_SHOP_ADVANCE, "GrdOutCoat").Cells(true);
  ASSERT_FALSE(cells.empty());
  EXPECT_THAT(cells[0], HasSubstr("suit_common_22"));
  EXPECT_THAT(cells[0], HasSubstr("money2_size_2 260 image/ui/common/red_line 247"));
}

TEST_F(CostumeShops, TheStarterEditionShowsTheFullGamesCostumesBehindAPlaceholder) {
  host.app.data.bStarterEdition = true;
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE, R"({"base": {"level": 10, "recharge": 5000, "money3": 5000}})");
  // Listed, but not to be tried on.
  Tap("GrdPerlan/0");
  EXPECT_EQ(BoxText(), "当前新手包不能使用完整服饰功能，想体验完整功能请下载完整版游戏。");
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_SHOP_ADVANCE, "TxtName"), "") << "the placeholder is not tried on";
  EXPECT_FALSE(Owns(190009));
}

TEST_F(CostumeShops, BelowTheVipLevelOfAPieceTheMallIsOffered) {
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE, R"({"base": {"recharge": 300}})");
  Tap("PageShop/1");
  Tap("GrdOutCoat/1");
  ASSERT_EQ(TextOf(UI_SHOP_ADVANCE, "TxtName"), "高定水晶礼服");
  Tap("购买");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "您的会员等级无法进行购买，是否提升会员等级继续购买？");
  EXPECT_TRUE(Sent("shop_buy").empty());
  // Turned down, the box goes and nothing opens.
  Tap("不了");
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(IsOpen(UI_IBSHOP));
  Tap("购买");
  Tap("确定");
  Tap("去提升");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
}

// The dancing skirt brings the three dancing bodies along.
TEST_F(CostumeShops, TheBodiesThatComeWithAPieceAreAnnouncedOneAfterAnother) {
  EnterShop("taiwan_shop", WindowKey{});
  const std::vector<ShopGoodsEntry> skirt = {{3, core().Get<core::Avatar>().GetCostumeSetting(190016)}};
  ASSERT_TRUE(game().Get<Shop>().BuyAdvancedGoods(2, skirt));
  for (std::string_view body : {"白皙肤色·起舞", "自然肤色·起舞", "小麦肤色·起舞"}) {
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "奖励信息");
    EXPECT_EQ(BoxText(), Text("恭喜你获得了“", body, "”，可在化妆间查看。"));
    Tap("确定");
  }
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(Owns(290031));
}

// A body the player has already is not announced again.
TEST_F(CostumeShops, OnlyTheBodiesThePlayerLacksAreAnnounced) {
  EnterShop("taiwan_shop", WindowKey{},
            R"({"base": {"recharge": 5000, "money3": 5000}, "costume": {"list": [{"id": 290001, "wear": true},
                {"id": 290032}]}})");
  const std::vector<ShopGoodsEntry> skirt = {{3, core().Get<core::Avatar>().GetCostumeSetting(190016)}};
  ASSERT_TRUE(game().Get<Shop>().BuyAdvancedGoods(2, skirt));
  for (std::string_view body : {"白皙肤色·起舞", "小麦肤色·起舞"}) {
    EXPECT_EQ(BoxText(), Text("恭喜你获得了“", body, "”，可在化妆间查看。"));
    Tap("确定");
  }
  EXPECT_EQ(BoxText(), "");
}

// The advanced shop marks the VIP level a piece asks for over the cell's frame, lists by that level, and prices a piece
// of cash alone at 0 paid diamonds, which its buy button does not sell. The fairy dress belongs to a special suit.
TEST_F(CostumeShops, TheAdvancedShopMarksVipLevelsAndSellsNoCashPiece) {
  files.Override("/common/shop/taiwan_couture.csv", "190009\n190010\n190016\n190019\n190020\n");
  EnterShop("taiwan_shop", UI_SHOP_ADVANCE);
  constexpr char FRAME[] = "image/ui/avatar/costume_base_outline_9sprite";
  const standin::Control& perlan = At(UI_SHOP_ADVANCE, "GrdPerlan");
  EXPECT_EQ(perlan.Layer(0, 12).Picture(), "image/ui/avatar/avatar_perlan_icon");
  EXPECT_EQ(perlan.Layer(0, 16).Picture(), FRAME);
  EXPECT_THAT(perlan.Cells(true).at(0), HasSubstr("image/ui/player/vip_icon_1_size_2"));
  Tap("PageShop/1");
  const standin::Control& others = At(UI_SHOP_ADVANCE, "GrdOutCoat");
  const std::vector<std::string> cells = others.Cells(true);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_THAT(cells[0], HasSubstr("suit_common_22"));
  EXPECT_THAT(cells[0], Not(HasSubstr("vip_icon")));
  EXPECT_THAT(cells[1], HasSubstr("suit_common_26"));
  EXPECT_THAT(cells[2], HasSubstr("suit_common_16"));
  EXPECT_THAT(cells[2], HasSubstr("image/ui/player/vip_icon_3_size_2")) << "the crystal gown asks for level 3";
  EXPECT_EQ(others.Layer(2, 16).Picture(), FRAME);
  EXPECT_EQ(others.Layer(1, 7).Picture(), "image/ui/player/money2_size_2");
  EXPECT_EQ(others.Layer(1, 8).Words(), "0");
  Tap("GrdOutCoat/1");
  ASSERT_EQ(TextOf(UI_SHOP_ADVANCE, "TxtName"), "奶油针织裙");
  Tap("购买");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(Owns(190020));
}

TEST_F(CostumeShops, APieceThatTheRuleRefusesIsNotBoughtAndBringsNothing) {
  EnterShop("taiwan_shop", WindowKey{},
            R"({"base": {"recharge": 5000}, "costume": {"list": [{"id": 290001, "wear": true}, {"id": 190016}]}})");
  const std::vector<ShopGoodsEntry> pieces = {{3, core().Get<core::Avatar>().GetCostumeSetting(190016)},
                                              {1, core().Get<core::Avatar>().GetCostumeSetting(190009)}};
  EXPECT_FALSE(game().Get<Shop>().BuyAdvancedGoods(2, pieces));
  EXPECT_EQ(BoxText(), "") << "no body is announced for a piece that wasn't bought";
  EXPECT_TRUE(Sent("shop_buy").empty());
  EXPECT_FALSE(Owns(190009)) << "the pieces after a refused one are not posted";
}

// The couturier of Taipei serves only players of some fame.
class CoutureHouse : public Journey {};

TEST_F(CoutureHouse, TheCouturierSendsAPlayerOfNoFameAway) {
  Login(PastGuideSave(R"({"scene": "taiwan_shop"})"));
  Wait({.seconds = 5});
  Tap("npc/4308");
  EXPECT_THAT(Screen(), HasSubstr("本店只接待特约演员以上的客人，等您更有名了再来吧。"));
  EXPECT_FALSE(CanTap("高级定制"));
  Tap("再见");
  EXPECT_FALSE(IsOpen(UI_SHOP_ADVANCE));
}

// She serves from her shop's very rank, the third: a point of fame below it she sends away. She is a couturier, of
// five lines.
TEST_F(CoutureHouse, TheCouturierServesFromTheShopsRank) {
  for (const auto& [fame, served] : {std::pair{"400", true}, {"399", false}}) {
    Login(PastGuideSave(Text(R"({"scene": "taiwan_shop", "base": {"fame": )", fame, "}}")));
    Wait({.seconds = 5});
    Tap("npc/4308");
    EXPECT_EQ(CanTap("高级定制"), served) << fame;
    if (!served) continue;
    const std::vector<std::string> lines = game().Get<Scene>().GetNpc(4308)->GetNpcChatList();
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines, testing::Contains(TextOf(UI_CHAT, "TxtChat")));
    Tap("默默离开");
  }
}

// The sample veteran has the fame, and comes there by plane from Beijing.
TEST_F(CoutureHouse, TheVeteranFliesToTaipeiAndIsMadeToMeasure) {
  host.AddSampleRole("veteran");
  Start();
  Tap("BtnOk");
  Tap("BtnEnterGame");
  Wait({.seconds = 3});
  for (std::string_view greeting : {"UI_DAILY_SIGNIN.BtnClose", "UI_DAILYREWARD.BtnClose", "UI_ACTIVITY.BtnClose"}) {
    Tap(greeting);
    Wait({.seconds = 1});
  }
  Tap("UI_TELNOTIFY.BtnPortrait");
  Tap("好的。");
  Tap("UI_TELNOTIFY.BtnPortrait");
  Tap("忽略短信");
  Tap("UI_TASKINFO.BtnClose");
  Tap("door/bj_wangfujing");
  Wait({.seconds = 3});
  Tap("机场");
  Tap("其他城市");
  Tap("台北·西门町");
  Wait({.seconds = 5});
  Tap("door/taiwan_shop");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "taiwan_shop") << Screen();
  Tap("npc/4308");
  Tap("高级定制");
  EXPECT_TRUE(IsOpen(UI_SHOP_ADVANCE)) << Screen();
}

}  // namespace
}  // namespace perlan::client

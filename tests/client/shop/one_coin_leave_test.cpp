// Leaving a costume shop wearing a piece whose VIP price is a single coin: it is asked for, like any price.
#include "client/scene/scene.h"
#include "client/shop/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// VIP level 5 pays 95 of a hundred, rounded down: a list price of 2 costs 1.
constexpr char VIP5[] = R"({"base": {"recharge": 5000, "money1": 100, "money2": 5000, "money3": 5000}})";
constexpr int SHIRT = 510025;
constexpr std::string_view SHIRT_ROW = "510025,15,2,典礼衬衫,top_common_10,,,,1,";

class OneCoinLeave : public Journey {
 protected:
  // Wearing the shirt at these list prices in cash and diamonds, the close button asks for what it costs; the player
  // then leaves undressed.
  void Leave(std::string_view prices, std::string_view scene, WindowKey shop, std::string_view tab,
             std::string_view cell, std::string_view asks) {
    const std::string costumes(*files.GetSetting("/common/avatar/costume.csv"));
    files.Override("/common/avatar/costume.csv",
                   ReplaceAll(costumes, SHIRT_ROW, Text("510025,15,2,典礼衬衫,top_common_10,", prices, ",,1,")));
    files.Override("/common/shop/sh_boutique.csv", Text("190007\n", SHIRT, "\n"));
    files.Override("/common/shop/taiwan_couture.csv", Text("190009\n", SHIRT, "\n"));
    Login(RichSave(VIP5));
    game().Get<Scene>().LoadScene(scene);
    Settle();
    if (shop == UI_SHOP) Open(UI_SHOP);
    if (shop == UI_SHOP_ADVANCE) Open(UI_SHOP_ADVANCE);
    Tap(tab);
    Tap(cell);
    ASSERT_EQ(TextOf(shop, "TxtName"), "典礼衬衫");
    Tap("BtnClose");
    ASSERT_TRUE(IsOpen(UI_MSGBOX));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付信息");
    EXPECT_EQ(BoxText(), asks);
    Tap("宽衣离开");
    EXPECT_FALSE(IsOpen(shop));
    const std::vector<int> worn = core().Get<core::Me>().GetWearing();
    EXPECT_EQ(std::ranges::count(worn, SHIRT), 0);
  }
};

TEST_F(OneCoinLeave, TheSceneShopAsksForOneCash) {
  Leave("2,", "sh_shop", UI_SHOP, "PageShop/2", "GrdCoat/0", "你需要支付1现金购买身上的服饰，或者宽衣离开。");
}

TEST_F(OneCoinLeave, TheSceneShopAsksForOneDiamond) {
  Leave(",2", "sh_shop", UI_SHOP, "PageShop/2", "GrdCoat/0", "你需要支付1钻石购买身上的服饰，或者宽衣离开。");
}

TEST_F(OneCoinLeave, TheAdvancedShopAsksForOnePaidDiamond) {
  Leave(",2", "taiwan_shop", UI_SHOP_ADVANCE, "PageShop/1", "GrdOutCoat/0",
        "你需要支付1付费钻石购买身上的服饰，或者宽衣离开。(当前拥有10000钻石，其中有5000付费钻石、5000免费钻石)");
}

}  // namespace
}  // namespace perlan::client

#include <sstream>

#include "client/channel/windows.h"
#include "client/garden/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/exchange_window.h"
#include "client/reward/windows.h"
#include "core/constants.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;

class GardenShopTest : public Journey {
 protected:
  GardenShopTest() = default;
  explicit GardenShopTest(std::string platform) : Journey({.now = START_TIME, .platform = std::move(platform)}) {}

  void Enter(std::string_view changes = "{}") {
    Login(Patched(PastGuideSave(), Json(changes)));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
  }

  std::vector<std::string> Cells(std::string_view grid, bool withImages = false) {
    return At(UI_GARDEN_SHOP, grid).Cells(withImages);
  }
};

// A special good is what its exchange row says it is: its name, and the fame rank it asks for, not the item's.
TEST_F(GardenShopTest, ASpecialGoodTakesItsNameAndFameRankFromItsExchangeRow) {
  files.Override("/common/garden/exchange_list.csv",
                 "id,price_garden_money,garden_level,name,req_rank\n"
                 "6204,30,,限定蓝色妖姬,3\n"
                 "6261,20,,,\n");
  Enter();
  Open(UI_GARDEN_SHOP, {.nPage = 3});
  const std::vector<std::string> cells = Cells("GrdSpc");
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(At(UI_GARDEN_SHOP, "GrdSpc").GridSize(), std::pair(2, 5)) << "a short page keeps both rows of five";
  EXPECT_THAT(cells[0], HasSubstr("限定蓝色妖姬"));
  EXPECT_THAT(cells[0], Not(HasSubstr("蓝色妖姬种子")));
  EXPECT_THAT(cells[1], HasSubstr("订单刷新券")) << "a row without a name shows the item's";

  Tap("GrdSpc/0");
  EXPECT_EQ(CloseBox(), "当前名望不够，购买限定蓝色妖姬需要名望达到特约演员");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("GrdSpc/1");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE)) << "a row without a rank asks for none";
}

// Without VIP a player may have three pots: the two she owns are marked so, the third has its price, and once it is
// bought the fourth asks for the VIP level that opens it.
TEST_F(GardenShopTest, PotsAreSoldInOrderUpToTheVipLevelsCount) {
  Enter(R"({"garden": {"exp": 900}})");
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  std::vector<std::string> pots = Cells("GrdPot", true);
  ASSERT_EQ(pots.size(), 6u);
  EXPECT_EQ(At(UI_GARDEN_SHOP, "GrdPot").GridSize(), std::pair(2, 5)) << "five to a row";
  EXPECT_THAT(pots[0], HasSubstr("exchange_acquired_icon"));
  EXPECT_THAT(pots[1], HasSubstr("exchange_acquired_icon"));
  EXPECT_THAT(pots[2], HasSubstr("5000"));
  EXPECT_THAT(pots[3], Not(HasSubstr("四号花盆"))) << "shaded until the third is bought";
  Tap("GrdPot/3");
  EXPECT_EQ(CloseBox(), "请先购买三号花盆");

  Tap("GrdPot/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "确定要花费5000现金购买三号花盆吗？");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "成功购买了三号花盆");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  EXPECT_TRUE(core().Get<core::Me>().GetGardenTub(3));
  pots = Cells("GrdPot", true);
  EXPECT_THAT(pots[2], HasSubstr("exchange_acquired_icon"));
  EXPECT_THAT(pots[3], HasSubstr("share_vip_icon_3"));
  EXPECT_THAT(pots[3], HasSubstr("解锁"));
  Tap("GrdPot/3");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "解锁");
  EXPECT_EQ(BoxText(), "您的会员等级不足，无法解锁！");
  // Its way up is the mall's diamond page.
  Tap("去提升");
  ASSERT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_TRUE(IsOpen(UI_GARDEN_SHOP));
}

// A locked pot is marked with the lowest VIP level that has that many pots, else the lowest with more; a pot beyond
// the top level's count is marked with level 0. Here levels 0 to 5 allow three pots and levels 6 to 10 five.
TEST_F(GardenShopTest, ALockedPotIsMarkedWithTheVipLevelThatOpensIt) {
  std::istringstream levels(files.GetSetting("/common/activity/vip_level.csv").value());
  std::string changed, row;
  for (bool header = true; std::getline(levels, row); header = false) {
    if (!header && !row.empty()) {
      size_t pots = 0;
      for (int column = 0; column < 16; ++column) pots = row.find(',', pots) + 1;
      row.replace(pots, row.find(',', pots) - pots, std::stoi(row) < 6 ? "3" : "5");
    }
    changed += row + "\n";
  }
  files.Override("/common/activity/vip_level.csv", changed);
  const struct {
    const char* tubs;  // those she owns
    int next;          // the first pot she lacks
    const char* mark;
  } cases[] = {
      {"[1, 2, 3]", 4, "share_vip_icon_6"},
      {"[1, 2, 3, 4]", 5, "share_vip_icon_6"},
      {"[1, 2, 3, 4, 5]", 6, "share_vip_icon_0"},
  };
  for (const auto& [tubs, next, mark] : cases) {
    SCOPED_TRACE(tubs);
    Enter(Text(R"({"garden": {"exp": 900, "tubs": )", tubs, "}}"));
    Open(UI_GARDEN_SHOP, {.nPage = 2});
    const std::vector<std::string> pots = Cells("GrdPot", true);
    ASSERT_EQ(pots.size(), 6u);
    EXPECT_THAT(pots[next - 1], AllOf(HasSubstr(mark), HasSubstr("解锁")));
    ui().CloseOtherWindow();
  }
}

// A pot that costs more cash than she holds is refused before any question, and the mall is offered.
TEST_F(GardenShopTest, APotBeyondHerCashIsRefusedBeforeTheQuestion) {
  Enter(R"({"garden": {"exp": 900}, "base": {"money1": 4999}})");
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  ASSERT_THAT(Cells("GrdPot")[2], HasSubstr("5000"));
  Tap("GrdPot/2");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  EXPECT_TRUE(Sent("buy_garden_item").empty());
  EXPECT_FALSE(core().Get<core::Me>().GetGardenTub(3));
}

// A pot with neither price is shown as had, owned or not: there is nothing to pay for it.
TEST_F(GardenShopTest, APotWithoutAPriceShowsTheAcquiredMark) {
  files.Override("/common/garden/flowerpot.csv",
                 "pos,name,price1,price2,price_garden_money,garden_level,fame\n"
                 "1,一号花盆,,,,,\n"
                 "2,二号花盆,,,,,\n"
                 "3,三号花盆,0,0,,2,50\n"
                 "4,四号花盆,,50,,3,100\n");
  Enter(R"({"garden": {"exp": 900}})");
  ASSERT_FALSE(core().Get<core::Me>().GetGardenTub(3));
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  const std::vector<std::string> pots = Cells("GrdPot", true);
  ASSERT_EQ(pots.size(), 4u);
  EXPECT_THAT(pots[2], AllOf(HasSubstr("三号花盆"), HasSubstr("exchange_acquired_icon")));
}

// A pot she owns answers a touch with nothing: no box, no purchase.
TEST_F(GardenShopTest, APotSheOwnsAnswersNoTouch) {
  Enter(R"({"garden": {"exp": 900}})");
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  ASSERT_THAT(Cells("GrdPot", true)[0], HasSubstr("exchange_acquired_icon"));
  Tap("GrdPot/0");
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(Sent("buy_garden_item").empty());
}

// A pot whose row asks for a fame rank above hers shows its price like any other, and its touch names the rank.
TEST_F(GardenShopTest, APotAboveHerFameRankNamesTheRankItNeeds) {
  files.Override("/common/garden/flowerpot.csv",
                 "pos,name,price1,price2,price_garden_money,garden_level,fame,req_rank\n"
                 "1,一号花盆,,,,,,\n"
                 "2,二号花盆,,,,,,\n"
                 "3,三号花盆,5000,,,2,50,3\n");
  Enter(R"({"garden": {"exp": 900}})");
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  ASSERT_THAT(Cells("GrdPot")[2], AllOf(HasSubstr("三号花盆"), HasSubstr("5000")));
  Tap("GrdPot/2");
  EXPECT_EQ(CloseBox(), "当前名望不够，购买三号花盆需要名望达到特约演员");
  EXPECT_EQ(BoxText(), "") << "no question follows";
  EXPECT_TRUE(Sent("buy_garden_item").empty());
}

// A pot or a special good whose row says it isn't for sale stays out of the shop; the others keep their order.
TEST_F(GardenShopTest, WhatIsNotForSaleStaysOutOfTheShop) {
  files.Override("/common/garden/flowerpot.csv",
                 "pos,name,price1,price2,price_garden_money,garden_level,fame,no_buy\n"
                 "1,一号花盆,,,,,,\n"
                 "2,二号花盆,,,,,,\n"
                 "3,三号花盆,5000,,,2,50,1\n"
                 "4,四号花盆,,50,,3,100,\n");
  std::string seeds = *files.GetSetting("/common/item/garden_seed.csv");
  const std::size_t row = seeds.find("\n6204,");
  ASSERT_NE(row, std::string::npos);
  const std::size_t cells = seeds.find(",30,3,,20,", row);
  ASSERT_LT(cells, seeds.find('\n', row + 1));
  seeds.replace(cells, 10, ",30,3,1,20,");
  files.Override("/common/item/garden_seed.csv", seeds);
  files.Override("/common/garden/exchange_list.csv",
                 "id,price_garden_money,garden_level,name,req_rank\n6204,30,,,\n6261,20,,,\n");
  Enter(R"({"garden": {"exp": 900}})");
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  const std::vector<std::string> pots = Cells("GrdPot");
  ASSERT_EQ(pots.size(), 3u);
  for (const std::string& pot : pots) EXPECT_THAT(pot, Not(HasSubstr("三号花盆")));
  Open(UI_GARDEN_SHOP, {.nPage = 3});
  const std::vector<std::string> goods = Cells("GrdSpc");
  ASSERT_EQ(goods.size(), 1u);
  EXPECT_THAT(goods[0], HasSubstr("订单刷新券"));
}

// A page holds ten goods: the eleventh opens a second page.
TEST_F(GardenShopTest, APageHoldsTenGoods) {
  std::string table = "pos,name,price1,price2,price_garden_money,garden_level,fame\n";
  for (int pos = 1; pos <= 11; ++pos) table += Text(pos, ",", pos, "号花盆,,,,,\n");
  files.Override("/common/garden/flowerpot.csv", table);
  Enter();
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  EXPECT_EQ(Cells("GrdPot").size(), 10u);
  EXPECT_EQ(TextOf(UI_GARDEN_SHOP, "TxtPage"), "1/2");
  Tap("BtnRight");
  EXPECT_EQ(Cells("GrdPot").size(), 1u);
  EXPECT_EQ(TextOf(UI_GARDEN_SHOP, "TxtPage"), "2/2");
}

// The unpaid pot's price is in cash if it has one, else in diamonds, from one of either upwards (a pot never costs
// both); the confirmation names the same price.
struct PotPrice {
  const char* name;
  const char* prices;
  const char* shown;
  const char* confirm;
};

void PrintTo(const PotPrice& price, std::ostream* out) { *out << price.name; }

class PotPrices : public GardenShopTest, public testing::WithParamInterface<PotPrice> {};

TEST_P(PotPrices, ShowTheirCurrencyAndAmount) {
  files.Override("/common/garden/flowerpot.csv", Text("pos,name,price1,price2,price_garden_money,garden_level,fame\n"
                                                      "1,一号花盆,,,,,\n"
                                                      "2,二号花盆,,,,,\n"
                                                      "3,三号花盆,",
                                                      GetParam().prices, ",,2,50\n"));
  Enter(R"({"garden": {"exp": 900}})");
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  const std::vector<std::string> pots = Cells("GrdPot", true);
  ASSERT_EQ(pots.size(), 3u);
  EXPECT_EQ(pots[2],
            Text("image/ui/common/frame_size_4_9sprite image/ui/garden/garden_tubs 三号花盆 ", GetParam().shown));
  Tap("GrdPot/2");
  EXPECT_EQ(BoxText(), GetParam().confirm);
}

INSTANTIATE_TEST_SUITE_P(
    GardenShop, PotPrices,
    testing::Values(
        PotPrice{"OneInCash", "1,", "image/ui/player/money1_size_2 1", "确定要花费1现金购买三号花盆吗？"},
        PotPrice{"CashWithNoDiamonds", "3,0", "image/ui/player/money1_size_2 3", "确定要花费3现金购买三号花盆吗？"},
        PotPrice{"OneInDiamonds", ",1", "image/ui/player/money2_size_2 1", "确定要花费1钻石购买三号花盆吗？"},
        PotPrice{"NoCashLeavesDiamonds", "0,2", "image/ui/player/money2_size_2 2", "确定要花费2钻石购买三号花盆吗？"}),
    [](const testing::TestParamInfo<PotPrice>& info) { return info.param.name; });

// The seeds page opens by itself: a seed above the garden's level is shaded under a lock with its level and can't be
// chosen, and the bubbles' tab leaves the shop for the bubbles, which lead back to it.
TEST_F(GardenShopTest, ASeedAboveTheGardenLevelIsLockedAndTheBubblesLeadBack) {
  Enter();
  ASSERT_EQ(core().Get<core::Me>().GetGardenLevel().level, 1);
  Open(UI_GARDEN_SHOP);
  const std::vector<std::string> seeds = Cells("GrdStuff", true);
  ASSERT_EQ(seeds.size(), 4u);
  EXPECT_THAT(seeds[0], AllOf(HasSubstr("雏菊种子"), HasSubstr("money1_size_2"), HasSubstr("100")));
  EXPECT_THAT(seeds[1], AllOf(HasSubstr("avatar_lock"), HasSubstr("2级"), Not(HasSubstr("茉莉花种子"))));
  EXPECT_THAT(seeds[3], AllOf(HasSubstr("avatar_lock"), HasSubstr("3级")));
  EXPECT_EQ(TextOf(UI_GARDEN_SHOP, "TxtPage"), "1/1");
  Tap("GrdStuff/1");
  EXPECT_EQ(CloseBox(), "您的花园等级不足，赶快提升花园等级吧！");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));

  Tap("BtnPop");
  EXPECT_TRUE(IsOpen(UI_CHAT_POP));
  EXPECT_FALSE(IsOpen(UI_GARDEN_SHOP));
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_GARDEN_SHOP));
}

// For the store's reviewers the shop has no bubbles: no button leads to them, and a shop opened on them shows its
// first page.
class ReviewersGardenShop : public GardenShopTest {
 protected:
  ReviewersGardenShop() : GardenShopTest(std::string(core::PLATFORM_NIXA)) {
    host.config.pending = true;
    host.app.device.sOemString = "nixa";
  }
};

TEST_F(ReviewersGardenShop, HasNoBubbles) {
  Enter();
  Open(UI_GARDEN_SHOP, {.nPage = 4});
  EXPECT_FALSE(IsOpen(UI_CHAT_POP));
  ASSERT_TRUE(IsOpen(UI_GARDEN_SHOP));
  EXPECT_FALSE(At(UI_GARDEN_SHOP, "BtnPop").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_SHOP, "PageExchange"), "0");
}

// A special good is paid in garden coins at its row's price, though its item sells for cash elsewhere.
TEST_F(GardenShopTest, ASpecialGoodIsPaidInGardenCoinsAtItsRowsPrice) {
  files.Override("/common/garden/exchange_list.csv", "id,price_garden_money,garden_level,name,req_rank\n6201,7,,,\n");
  Enter(R"({"garden": {"money": 50}})");
  const Number cash = base().nMoney1;
  Open(UI_GARDEN_SHOP, {.nPage = 3});
  const std::vector<std::string> cells = Cells("GrdSpc", true);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_THAT(cells[0], AllOf(HasSubstr("garden_money_icon_1_size_3"), HasSubstr("7"), Not(HasSubstr("money1_size_2")),
                              Not(HasSubstr("100"))));
  Tap("GrdSpc/0");
  Tap("BtnExchange");
  Tap("确定");
  EXPECT_EQ(Sent("buy_garden_item"), List{Json(R"({"id": 6201, "count": 1})")});
  EXPECT_EQ(core().Get<core::Me>().GetGardenCoin(), 43);
  EXPECT_EQ(base().nMoney1, cash);
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
}

// A purchase the rules refuse at the last moment is told in the shop's own words, and nothing is given or paid for it:
// a pot that came to her while the question stood, and a good whose garden level she lost before paying.
TEST_F(GardenShopTest, APotThatCameToHerWhileTheQuestionStoodIsRefused) {
  Enter(R"({"garden": {"exp": 900}})");
  const Number cash = base().nMoney1;
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  Tap("GrdPot/2");
  ASSERT_EQ(BoxText(), "确定要花费5000现金购买三号花盆吗？");
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGardenTub(3); });
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "购买失败！");
  EXPECT_EQ(base().nMoney1, cash);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

// A good is open from exactly its garden level on, and locked under the level it asks for one level below it.
TEST_F(GardenShopTest, AGoodIsOpenFromExactlyItsGardenLevel) {
  files.Override("/common/garden/exchange_list.csv",
                 "id,price_garden_money,garden_level,name,req_rank\n6201,7,4,,\n6261,20,5,,\n");
  Enter(R"({"garden": {"exp": 900}})");
  ASSERT_EQ(core().Get<core::Me>().GetGardenLevel().level, 4);
  Open(UI_GARDEN_SHOP, {.nPage = 3});
  const std::vector<std::string> cells = Cells("GrdSpc", true);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_THAT(cells[0], Not(HasSubstr("avatar_lock")));
  EXPECT_THAT(cells[0], HasSubstr("7"));
  EXPECT_THAT(cells[1], HasSubstr("image/ui/avatar/avatar_lock"));
  EXPECT_THAT(cells[1], HasSubstr("5级"));
}

TEST_F(GardenShopTest, AGoodWhoseGardenLevelSheLostBeforePayingIsRefused) {
  files.Override("/common/garden/exchange_list.csv", "id,price_garden_money,garden_level,name,req_rank\n6201,7,2,,\n");
  Enter(R"({"garden": {"exp": 900, "money": 50}})");
  Open(UI_GARDEN_SHOP, {.nPage = 3});
  Tap("GrdSpc/0");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddGardenExp(-900); });
  Tap("BtnExchange");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "购买失败！");
  EXPECT_EQ(core().Get<core::Me>().GetGardenCoin(), 50);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

}  // namespace
}  // namespace perlan::client

#include "client/garden/windows.h"
#include "client/item/exchange_window.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class GardenShopTest : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
  }

  std::vector<std::string> Cells(std::string_view grid) { return At(UI_GARDEN_SHOP, grid).Cells(); }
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
  EXPECT_THAT(cells[0], HasSubstr("限定蓝色妖姬"));
  EXPECT_THAT(cells[0], Not(HasSubstr("蓝色妖姬种子")));
  EXPECT_THAT(cells[1], HasSubstr("订单刷新券")) << "a row without a name shows the item's";

  Tap("GrdSpc/0");
  EXPECT_EQ(CloseBox(), "当前名望不够，购买限定蓝色妖姬需要名望达到特约演员");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("GrdSpc/1");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE)) << "a row without a rank asks for none";
}

}  // namespace
}  // namespace perlan::client

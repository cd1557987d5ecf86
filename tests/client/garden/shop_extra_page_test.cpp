#include "base/text.h"
#include "client/garden/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ShopExtraPage : public Journey {};

// A page that the shop's layout adds past its four goods grids and its bubbles is no page of goods: choosing it leaves
// the shop as it was.
TEST_F(ShopExtraPage, APageBeyondTheGoodsAndTheBubblesLeavesTheShopAsItWas) {
  const std::string layout(*files.GetSetting("/client/ui/garden_shop.json"));
  const std::string pages = R"(["特殊", "GrdSpc"], "气泡"])";
  ASSERT_NE(layout.find(pages), std::string::npos);
  files.Override("/client/ui/garden_shop.json",
                 ReplaceAll(layout, pages, R"(["特殊", "GrdSpc"], "气泡", ["更多", "GrdMore"]])"));
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  Open(UI_GARDEN_SHOP);
  const std::vector<std::string> seeds = At(UI_GARDEN_SHOP, "GrdStuff").Cells();
  ASSERT_FALSE(seeds.empty());
  Tap("PageExchange/5");
  ASSERT_TRUE(IsOpen(UI_GARDEN_SHOP));
  EXPECT_EQ(At(UI_GARDEN_SHOP, "GrdStuff").Cells(), seeds);
  EXPECT_TRUE(At(UI_GARDEN_SHOP, "GrdMore").Cells().empty());
}

}  // namespace
}  // namespace perlan::client

// Pots are sold in the order of the list: a pot whose one before is not owned lies under a shade, whatever the list
// begins with.
#include "client/garden/windows.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class PotOrder : public Journey {};

// A list that begins with a pot for sale: the second waits, shaded, behind it.
TEST_F(PotOrder, APotWaitsShadedBehindTheOneBeforeWhenThatOneIsNotOwned) {
  files.Override("/common/garden/flowerpot.csv",
                 "pos,name,price1,price2,price_garden_money,garden_level,fame\n"
                 "3,三号花盆,5000,,,2,50\n"
                 "4,四号花盆,,50,,3,100\n");
  Login(Patched(PastGuideSave(), Json(R"({"garden": {"exp": 900}})")));
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  const standin::Control& grid = At(UI_GARDEN_SHOP, "GrdPot");
  using Parts = std::map<int, std::string>;
  EXPECT_EQ(CellParts(grid, 0), (Parts{{1, "image/ui/common/frame_size_4_9sprite"},
                                       {2, "image/ui/garden/garden_tubs"},
                                       {5, " 三号花盆"},
                                       {6, "image/ui/player/money1_size_2"},
                                       {7, " 5000"}}));
  EXPECT_EQ(CellParts(grid, 1), (Parts{{1, "image/ui/common/frame_size_4_9sprite"},
                                       {2, "image/ui/garden/garden_tubs"},
                                       {3, "image/ui/common/shade_base_9sprite"}}));
  Tap("GrdPot/1");
  EXPECT_EQ(CloseBox(), "请先购买三号花盆");
}

}  // namespace
}  // namespace perlan::client

// Each cell of the lottery's exchange list draws what the goods are to the player: a design map of a costume she owns
// only its icon and the acquired mark, a costume she owns its mark and the price of its cut-up item; what she lacks
// its name on its bar and its price.
#include "client/item/windows.h"
#include "core/me/me.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int BROCADE_GOWN = 190015;  // made from the design map on offer
constexpr int STAR_DRESS = 190017;    // its cut-up item is on offer too

class ExchangeCells : public Journey {};

TEST_F(ExchangeCells, ADesignMapOfAnOwnedCostumeShowsOnlyItsAcquiredMark) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    Login();
    if (owned) OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(BROCADE_GOWN); });
    Open(UI_EXCHANGE_LIST, {});
    Tap("BtnDrawing");
    const standin::Control& grid = At(UI_EXCHANGE_LIST, "GrdDrawing");
    std::map<int, std::string> cell{{1, "image/ui/avatar/costume_bg_9sprite"},
                                    {2, "image/ui/item/item_201_size_2"},
                                    {9, "image/ui/avatar/costume_outline_9sprite"},
                                    {10, "image/ui/avatar/costume_base_outline_9sprite"}};
    if (owned) {
      cell[5] = "image/ui/item/exchange_acquired_icon";
    } else {
      cell.insert({{3, "image/ui/common/shade_base_9sprite"},
                   {4, " 云锦华服设计图"},
                   {7, "image/ui/item/item_21_size_3"},
                   {8, " 40"}});
    }
    EXPECT_EQ(CellParts(grid, 0), cell);
    if (!owned) EXPECT_EQ(grid.Layer(0, 8).Colour(), "#BE7D17");
    Logout();
  }
}

// The star dress costs a hundred gold threads; owned, it offers its cut-up item for eighty, at that item's price.
TEST_F(ExchangeCells, AnOwnedCostumeShowsItsAcquiredMarkAndThePriceOfItsCutUpItem) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    Login();
    if (owned) OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(STAR_DRESS); });
    Open(UI_EXCHANGE_LIST, {});
    std::map<int, std::string> cell{{1, "image/ui/avatar/costume_bg_9sprite"},
                                    {2, "image/avatar/suit/suit_common_23/main"},
                                    {7, "image/ui/item/item_21_size_3"},
                                    {9, "image/ui/avatar/costume_outline_9sprite"},
                                    {10, "image/ui/avatar/costume_base_outline_9sprite"}};
    if (owned) {
      cell.insert({{5, "image/ui/item/exchange_acquired_icon"}, {8, " 80"}});
    } else {
      cell.insert({{3, "image/ui/common/shade_base_9sprite"}, {4, " 星愿礼服"}, {8, " 100"}});
    }
    EXPECT_EQ(CellParts(At(UI_EXCHANGE_LIST, "GrdCostume"), 0), cell);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client

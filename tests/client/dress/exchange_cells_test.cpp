// The token shop's costume cells: each part under its tag, and the Perlan badge on a costume of that style alone.
#include <map>
#include <string>

#include "client/dress/windows.h"
#include "support/client/cell_parts.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class ContestShopCells : public SceneJourney {};

TEST_F(ContestShopCells, APerlanCostumeCarriesItsBadge) {
  // The feathered gown is of the Perlan style; the champion's dress is not.
  files.Override("/common/dress/item_exchange.csv", "item_id,costume_id,cost_count\n,190018,200\n,190009,150\n");
  Enter();
  Open(UI_DRESS_EXCHANGE);
  Tap("PageExchange/0");
  const auto cell = [](std::map<int, std::string> parts) {
    parts.insert({{1, "image/ui/avatar/costume_bg_9sprite"},
                  {4, "image/ui/common/shade_base_9sprite"},
                  {6, "image/ui/item/item_104_size_1"},
                  {9, "image/ui/avatar/costume_outline_9sprite"},
                  {10, "image/ui/avatar/costume_base_outline_9sprite"}});
    return parts;
  };
  const standin::Control& grid = At(UI_DRESS_EXCHANGE, "GrdCostume");
  EXPECT_EQ(CellParts(grid, 0), cell({{2, "image/avatar/suit/suit_common_24/main"}, {5, " 冠军礼服"}, {7, " 200"}}));
  EXPECT_EQ(CellParts(grid, 1), cell({{2, "image/avatar/suit/suit_common_15/main"},
                                      {3, "image/ui/avatar/avatar_perlan_icon"},
                                      {5, " 高定羽毛礼服"},
                                      {7, " 150"}}));
}

}  // namespace
}  // namespace perlan::client

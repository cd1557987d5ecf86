// The material lines of a design map open the sources of that map's own materials, whichever map the backpack showed
// before.
#include "client/item/item.h"
#include "client/item/windows.h"
#include "support/client/journey.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

// Takes the place of the item detail window and notes the item id of each opening. The list is
// static, so it outlives the windows closed between taps.
class SourcesAsked final : public Window {
 public:
  using Window::Window;
  void OnOpen(const ItemDetailArgs& args) { opened.push_back(args.nItemId); }
  static inline std::vector<int> opened;
};

class DesignMaterials : public Journey {};

TEST_F(DesignMaterials, ALineOpensTheMaterialOfTheMapShownNow) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 201, "count": 1}, {"id": 202, "count": 1}, {"id": 1, "count": 3},
                                            {"id": 2, "count": 2}]}})"));
  Replace<SourcesAsked>(host, UI_ITEM_DETAIL);
  // Starting on map 202 gives the lines another map's materials first, which must be gone once 201
  // is chosen.
  Open(UI_ITEM, {.nSelectedItem = 202});
  Settle();
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "针织开衫设计图");
  const std::vector<std::string> cells = At(UI_ITEM, "GrdItems").Cells(true);
  // The cell of map 201 is found by its picture, so the test doesn't depend on the backpack's
  // order.
  const auto other = std::ranges::find_if(cells, [](const std::string& cell) { return HasText(cell, "item_201_"); });
  ASSERT_NE(other, cells.end());
  Tap(Text("GrdItems/", other - cells.begin()));
  Settle();
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "云锦华服设计图");
  SourcesAsked::opened.clear();
  for (int line = 1; line <= 3; ++line) {
    Tap(Text("BtnGoto", line));
    // Closed after each tap, so that the next line is tapped on the backpack again.
    ui().CloseWindow(UI_ITEM_DETAIL);
    Settle();
  }
  EXPECT_EQ(SourcesAsked::opened, (std::vector<int>{1, 2, 4}));
}

}  // namespace
}  // namespace perlan::client

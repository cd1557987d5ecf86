#include "client/item/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class Designer : public Journey {
 protected:
  bool Shown(std::string_view control) const { return At(UI_ITEM_MANUFACTURE, control).IsVisible(); }
};

// A designer with no map to make shows her hint alone: no costume, no name, no materials, no hint and no button. The
// maps held are those of the shop of the designer 3, so a designer without a shop, with her default portrait, lists
// none of them.
TEST_F(Designer, WithNoMapToMakeTheDesignerShowsOnlyHerHint) {
  struct Case {
    int npc;
    std::string inventory, portrait;
  };
  const Case cases[] = {
      {3, R"([{"id": 1, "count": 3}])", "image/ui/item/xiaoai_portrait"},
      {9999, R"([{"id": 201, "count": 1}, {"id": 202, "count": 1}, {"id": 1, "count": 9}])",
       "image/ui/item/kr_designer_portrait"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.npc);
    Login(RichSave(Text(R"({"item": {"inventory": )", each.inventory, "}}")));
    Open(UI_ITEM_MANUFACTURE, {.nNpcId = each.npc});
    EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "ImgNpc"), each.portrait);
    EXPECT_TRUE(At(UI_ITEM_MANUFACTURE, "GrdDrawingList").Cells().empty());
    EXPECT_TRUE(Shown("TxtNoDrawingHint"));
    EXPECT_FALSE(Shown("AvtCostume"));
    EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtName"), "");
    for (int row = 1; row <= 4; ++row) {
      EXPECT_FALSE(Shown(Text("TxtStuff", row))) << row;
      EXPECT_FALSE(Shown(Text("TxtStuffCount", row))) << row;
    }
    EXPECT_FALSE(Shown("TxtHint"));
    EXPECT_FALSE(Shown("BtnMake"));
    ui().CloseWindow(UI_ITEM_MANUFACTURE);

    // With a map of her own she shows its costume and the make button, and no hint.
    if (each.npc == 3) {
      OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(202, 1); });
      Open(UI_ITEM_MANUFACTURE, {.nNpcId = each.npc});
      EXPECT_FALSE(Shown("TxtNoDrawingHint"));
      EXPECT_TRUE(Shown("AvtCostume"));
      EXPECT_EQ(TextOf(UI_ITEM_MANUFACTURE, "TxtName"), "针织开衫");
      EXPECT_TRUE(Shown("TxtStuff1"));
      EXPECT_FALSE(Shown("TxtStuff2"));
      EXPECT_TRUE(Shown("BtnMake"));
      ui().CloseWindow(UI_ITEM_MANUFACTURE);
    }
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client

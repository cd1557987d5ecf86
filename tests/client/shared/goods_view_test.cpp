// The framed cell of a grid of goods: background, icon and frame, in each of its looks.
#include "client/shared/goods_view.h"
#include "support/client/cell_parts.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr WindowId<> GOODS{"UI_ITEM"};
constexpr int QUICK_CARD = 701;
constexpr int LITTLE_BLACK_DRESS = 100015;

struct Drawn {
  core::Goods goods;
  GoodsCellLook look;
};

// Cells of an item and a costume in the plain look, then an item in its own frame and one selected.
const Drawn DRAWN[] = {
    {{core::GoodsKind::Item, QUICK_CARD}, {}},
    {{core::GoodsKind::Costume, LITTLE_BLACK_DRESS}, {}},
    {{core::GoodsKind::Item, QUICK_CARD},
     {.itemSize = 2, .itemScale = 0.5, .frame = "image/ui/common/round_frame_9sprite"}},
    {{core::GoodsKind::Item, QUICK_CARD},
     {.size = {0.2, 0.1}, .frame = "image/ui/common/round_frame_9sprite", .selected = true}},
};

class GoodsCellScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    Bind<Grid>("GrdGoods").Fill(Count(DRAWN), Count(DRAWN), [this](const Cell& cell, int index) {
      DrawGoodsCell(game, cell, DRAWN[index].goods, DRAWN[index].look);
    });
  }
};

class GoodsCells : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    ui().CloseOtherWindow();
    Replace<GoodsCellScreen>(host, GOODS, R"(["GrdGoods"])");
    Open(GOODS);
  }

  const standin::Control& Grid() const { return At(GOODS, "GrdGoods"); }
};

TEST_F(GoodsCells, EachLookFramesTheIconOverTheBackground) {
  EXPECT_THAT(CellParts(Grid(), 0),
              ElementsAre(Pair(0, "image/ui/avatar/costume_bg_9sprite"), Pair(1, "image/ui/item/item_701_size_1"),
                          Pair(12, "image/ui/avatar/costume_outline_9sprite")));
  EXPECT_THAT(CellParts(Grid(), 1), ElementsAre(Pair(0, "image/ui/avatar/costume_bg_9sprite"),
                                                Pair(1, "image/avatar/suit/suit_common_4/main"),
                                                Pair(12, "image/ui/avatar/costume_outline_9sprite")));
  EXPECT_THAT(CellParts(Grid(), 2),
              ElementsAre(Pair(0, "image/ui/avatar/costume_bg_9sprite"), Pair(1, "image/ui/item/item_701_size_2"),
                          Pair(12, "image/ui/common/round_frame_9sprite")));
  EXPECT_THAT(CellParts(Grid(), 3),
              ElementsAre(Pair(0, "image/ui/avatar/costume_bg_9sprite"), Pair(1, "image/ui/item/item_701_size_1"),
                          Pair(12, "image/ui/avatar/click_outline")));
  // The background and the frame cover the whole cell, the item's icon stands at its scale.
  for (const int tag : {0, 12}) {
    EXPECT_DOUBLE_EQ(Grid().Layer(0, tag).placement.width, SQUARE_CELL.width) << tag;
    EXPECT_DOUBLE_EQ(Grid().Layer(0, tag).placement.height, SQUARE_CELL.height) << tag;
    EXPECT_DOUBLE_EQ(Grid().Layer(3, tag).placement.width, 0.2) << tag;
    EXPECT_DOUBLE_EQ(Grid().Layer(3, tag).placement.height, 0.1) << tag;
  }
  EXPECT_DOUBLE_EQ(Grid().Layer(0, 1).placement.scale, 1);
  EXPECT_DOUBLE_EQ(Grid().Layer(2, 1).placement.scale, 0.5);
}

// A photo frame shown as goods: the player's own rank badge under the frame's picture, and the frame's name.
class FrameScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen(int frameId) { name = ShowPhotoFrame(*this, frameId, "ImgItem", "ImgItemExtra"); }

  std::string name;
};

TEST_F(GoodsCells, APhotoFrameShowsOverThePlayersRankBadge) {
  constexpr WindowId<int, FrameScreen> FRAME{"UI_ITEM"};
  ui().CloseOtherWindow();
  Replace<FrameScreen>(host, FRAME, R"(["ImgItem", "ImgItemExtra"])");
  ASSERT_EQ(base().nRank, 1);
  for (const auto& [frame, picture, name] : {std::tuple{2, "frame_starlight_size_1", "星光相框"}, {99, "", ""}}) {
    SCOPED_TRACE(frame);
    Open(FRAME, frame);
    EXPECT_EQ(At(FRAME, "ImgItem").Content(), "image/ui/player/round_rank_1_size_1");
    EXPECT_EQ(At(FRAME, "ImgItemExtra").Content(), picture);
    EXPECT_EQ(ui().FindWindow(FRAME)->name, name);
    ui().CloseWindow(FRAME);
  }
}

// A level shows as many of the seven stars, the seventh included, and hides the others.
class StarsScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen(int level) { ShowLevelStars(*this, level); }
};

TEST_F(GoodsCells, ALevelShowsAsManyOfTheSevenStars) {
  constexpr WindowId<int, StarsScreen> STARS{"UI_ITEM"};
  ui().CloseOtherWindow();
  // Hidden at first, so that only what the level shows is seen.
  Replace<StarsScreen>(host, STARS, R"(["-ImgStar{1..7}"])");
  for (const int level : {0, 1, 6, 7}) {
    Open(STARS, level);
    for (int star = 1; star <= 7; ++star) {
      EXPECT_EQ(At(STARS, Text("ImgStar", star)).IsVisible(), star <= level) << level << " " << star;
    }
    ui().CloseWindow(STARS);
  }
}

}  // namespace
}  // namespace perlan::client

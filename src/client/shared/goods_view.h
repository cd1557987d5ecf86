// How screens show a costume or an item: its icon, its level, and the framed cell of a grid of goods.
#pragma once

#include <string>
#include <string_view>

#include "client/ui/cells.h"
#include "core/shared/goods.h"

namespace perlan::client {

class Game;
class Window;

inline constexpr Size COSTUME_ICON_BOX{140.0 / 1024, 200.0 / 768};
inline constexpr Size SQUARE_CELL{100.0 / 1024, 100.0 / 768};

inline constexpr char CELL_BACKGROUND[] = "image/ui/avatar/costume_bg_9sprite";
inline constexpr char CELL_SELECTED[] = "image/ui/avatar/click_outline";

// Of a held amount that falls short of what is needed, and of one that doesn't.
inline constexpr char COLOR_SHORT[] = "#F8405F";
inline constexpr char COLOR_ENOUGH[] = "#55AD31";

constexpr Size Scaled(Size box, Number factor) { return {box.width * factor, box.height * factor}; }

// For SetClipped of an avatar view, or SetImageObj of a cell.
ImageStack FitCostumeIcon(const Game& game, int costumeId, Size box = COSTUME_ICON_BOX);

// Empty for an id without a row.
std::string CostumeName(const Game& game, int costumeId);
std::string ItemName(const Game& game, int itemId);
std::string GoodsName(const Game& game, core::Goods goods);

// The images "ImgStar1" to "ImgStar7".
void ShowLevelStars(const Window& window, int level);

// A photo frame is shown over the viewer's own rank badge. Gives the frame's name.
std::string ShowPhotoFrame(const Window& window, int frameId, std::string_view badge, std::string_view overlay);

struct GoodsCellLook {
  Size size = SQUARE_CELL;
  Size costumeBox = SQUARE_CELL;
  int itemSize = 1;
  Number itemScale = 1;
  std::string frame;  // empty for the plain one with rounded corners
  bool selected = false;
};

// The tags from GOODS_CELL_MARKS lie between the icon and the frame, those from GOODS_CELL_TOP over everything.
inline constexpr int GOODS_CELL_MARKS = 2;
inline constexpr int GOODS_CELL_TOP = 13;

// Background, icon and frame.
void DrawGoodsCell(const Game& game, const Cell& cell, core::Goods goods, const GoodsCellLook& look = {});

}  // namespace perlan::client

/*
 * Looks up names and pictures of goods in the core's settings and puts them on windows and cells.
 * Names come back empty where the settings have no row, so callers need no check of their own. A
 * grid cell is built from three layers under fixed tags, with the icon source chosen by the kind
 * of goods.
 */
#include "client/shared/goods_view.h"

#include "base/text.h"
#include "client/game.h"
#include "client/ui/ui.h"
#include "client/ui/window.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int MAX_STARS = 7;

// The gap between icon and frame leaves tags 2 to 11 to the marks that a caller adds, which
// GOODS_CELL_MARKS and GOODS_CELL_TOP rely on.
enum CellTag { TAG_BG = 0, TAG_ICON = 1, TAG_FRAME = 12 };

}  // namespace

ImageStack FitCostumeIcon(const Game& game, int costumeId, Size box) {
  return game.Get<Ui>().shared.GetCostumeIcon(costumeId, box);
}

std::string CostumeName(const Game& game, int costumeId) {
  const std::optional<core::CostumeSetting> costume = GetGoodsCostume(game.core, {core::GoodsKind::Costume, costumeId});
  return costume ? costume->name : "";
}

std::string ItemName(const Game& game, int itemId) {
  const core::ItemSetting* item = game.core.Get<core::Item>().GetItemSetting(itemId);
  return item ? item->name : "";
}

std::string GoodsName(const Game& game, core::Goods goods) {
  if (goods.kind == core::GoodsKind::Item) return ItemName(game, goods.id);
  const std::optional<core::CostumeSetting> costume = GetGoodsCostume(game.core, goods);
  return costume ? costume->name : "";
}

void ShowLevelStars(const Window& window, int level) {
  // All seven are set on each call, so stars from a higher level shown before go away: level 3
  // shows 1 to 3 and hides 4 to 7.
  for (int i = 1; i <= MAX_STARS; ++i) window.SetVisible(Text("ImgStar", i), i <= level);
}

std::string ShowPhotoFrame(const Window& window, int frameId, std::string_view badge, std::string_view overlay) {
  const Game& game = window.owner();
  window.SetImage(badge,
                  Text("image/ui/player/round_rank_", game.core.Get<core::Me>().GetBaseAttrib().nRank, "_size_1"));
  const core::PhotoFrameSetting* frame = game.core.Get<core::Player>().GetPhotoFrameSetting(frameId);
  window.SetImage(overlay, frame ? frame->picture + "_size_1" : "");
  return frame ? frame->name : "";
}

// Background and frame take the look's full size. An item's icon is chosen by size number and
// scaled, while a costume's is fitted into its box; both use the same tag.
void DrawGoodsCell(const Game& game, const Cell& cell, core::Goods goods, const GoodsCellLook& look) {
  const Placement whole{.width = look.size.width, .height = look.size.height};
  cell.SetImageObj(TAG_BG, CELL_BACKGROUND, whole);
  if (goods.kind == core::GoodsKind::Item) {
    cell.SetImageObj(TAG_ICON, game.Get<Ui>().shared.GetItemIcon(goods.id, look.itemSize), {.scale = look.itemScale});
  } else {
    cell.SetImageObj(TAG_ICON, FitCostumeIcon(game, goods.id, look.costumeBox));
  }
  // Selection wins over a frame given in the look, and the plain outline is used when neither
  // applies.
  const std::string frame = look.selected        ? CELL_SELECTED
                            : look.frame.empty() ? "image/ui/avatar/costume_outline_9sprite"
                                                 : look.frame;
  cell.SetImageObj(TAG_FRAME, frame, whole);
}

}  // namespace perlan::client

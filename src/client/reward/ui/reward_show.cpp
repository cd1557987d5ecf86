// What a random purchase can yield: the costumes in one grid and the items in another, five to a row.
#include "client/avatar/avatar.h"
#include "client/item/item.h"
#include "client/lottery/windows.h"
#include "client/reward/ui/screens.h"
#include "client/reward/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Splits a list of possible rewards into two grids of icons and opens a detail window for the one
// that is touched. OnOpen sorts the entries into a costume list and an item list, and each grid
// then draws from its own list through Fill and Draw. Touch stores the index in that grid's
// selection and reloads the grid, so that Draw runs again with the new selection.
constexpr int COLUMNS = 5;
constexpr Placement CELL{.width = 0.09765625, .height = 0.13020833};

enum Tag { TAG_BG = 1, TAG_GOODS, TAG_MASK, TAG_FRAME, TAG_SELECTED, TAG_NAME };

class RewardShow final : public Window {
 public:
  using Window::Window;

  void OnOpen(const RewardShowArgs& args) {
    for (const RewardShowEntry& entry : args.tbList) {
      // An entry with both ids counts as a costume, and one with neither is left out. So whatever
      // reaches items_ has an item_id, which Name dereferences without a check.
      if (entry.costume_id) {
        costumes_.push_back(entry);
      } else if (entry.item_id) {
        items_.push_back(entry);
      }
    }
    CloseOn("BtnClose");
    costumeGrid_.OnTouch([this](int index) { Touch(costumeGrid_, costumes_, costumeSelected_, index); });
    itemGrid_.OnTouch([this](int index) { Touch(itemGrid_, items_, itemSelected_, index); });
    Fill(costumeGrid_, costumes_, costumeSelected_);
    Fill(itemGrid_, items_, itemSelected_);
  }

 private:
  void Fill(const Grid& grid, const std::vector<RewardShowEntry>& list, const std::optional<int>& selected) {
    // The count is taken here, so the list must be complete before this call. The drawing callback
    // holds references to the window's own list and selection, and so reads the selection as it is
    // when a cell is drawn.
    grid.Fill(Count(list), COLUMNS,
              [this, &list, &selected](const Cell& cell, int index) { Draw(cell, list[index], selected == index); });
  }

  void Draw(const Cell& cell, const RewardShowEntry& entry, bool selected) const {
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite", CELL);
    if (entry.costume_id) {
      cell.SetImageObj(TAG_GOODS, game.Get<Avatar>().GetCostumeIcon(*entry.costume_id, {CELL.width, CELL.height}));
    } else if (entry.item_id) {
      cell.SetImageObj(TAG_GOODS, game.Get<Item>().GetItemIcon(*entry.item_id), {.scale = 0.8});
    }
    cell.SetImageObj(TAG_MASK, "image/ui/avatar/costume_outline_9sprite", CELL);
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite", CELL);
    if (selected) cell.SetImageObj(TAG_SELECTED, "image/ui/avatar/click_outline");
    cell.SetTextObj(TAG_NAME, Name(entry));
  }

  std::string Name(const RewardShowEntry& entry) const {
    if (entry.costume_id) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*entry.costume_id);
      return costume ? costume->name : "";
    }
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*entry.item_id);
    const std::string name = item ? item->name : "";
    // A count of 3 gives the name followed by ×3, while a count of 1 gives the name alone. An item
    // without a setting has an empty name, but still shows its count.
    return entry.item_count > 1 ? Text(name, "×", entry.item_count) : name;
  }

  // The selections of the two grids are their own.
  void Touch(const Grid& grid, const std::vector<RewardShowEntry>& list, std::optional<int>& selected, int index) {
    // With seven entries the valid indexes are 0 to 6, so a touch at 7 or beyond neither selects
    // nor opens anything.
    if (index >= Count(list)) return;
    selected = index;
    const RewardShowEntry& entry = list[index];
    game.Get<Ui>().OpenWindow(
        UI_EXHIBITION_DETAIL,
        {.goods = entry.costume_id ? core::Goods{core::GoodsKind::Costume, *entry.costume_id}
                                   : core::Goods{core::GoodsKind::Item, entry.item_id.value_or(0)}});
    // Must follow the change of the selection, or the cells would be drawn with the old one.
    grid.ReloadData();
  }

  Grid costumeGrid_ = Bind<Grid>("GrdCostume");
  Grid itemGrid_ = Bind<Grid>("GrdItem");
  std::vector<RewardShowEntry> costumes_;
  std::vector<RewardShowEntry> items_;
  // Empty until the first touch, and an empty optional equals no index, so no cell is outlined at
  // first.
  std::optional<int> costumeSelected_;
  std::optional<int> itemSelected_;
};

}  // namespace

void RegisterRewardShow(Ui& ui) { ui.AddClass<RewardShow>(UI_REWARD_SHOW); }

}  // namespace perlan::client

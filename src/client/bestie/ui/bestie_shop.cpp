// The bestie shop: costumes, materials and design maps for bestie coins and diamonds, ten to a page, locked above the
// tree's level; a chosen goods goes to the quantity dialog, which buys it for the player or gives it to the bestie.
#include <algorithm>

#include "client/bestie/bestie.h"
#include "client/bestie/ui/screens.h"
#include "client/item/exchange_window.h"
#include "client/shared/goods_view.h"
#include "client/shared/pager.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/bestie/bestie.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int COLUMNS = 5;
// With 5 columns a full page makes two rows.
constexpr int PER_PAGE = 10;
constexpr char COIN_IMAGE[] = "image/ui/close_friend/bestie_coin_size_2";
constexpr char DIAMOND_IMAGE[] = "image/ui/player/money2_size_2";

// The tags count on from two bases of the shared goods cell. The first group takes nine numbers,
// up to GOODS_CELL_MARKS + 8; a longer one must not run into the lock group at GOODS_CELL_TOP, or
// two parts of a cell would share a tag.
enum CellTag {
  TAG_MASK = GOODS_CELL_MARKS,
  TAG_NAME_STRIP,
  TAG_NAME,
  TAG_OWNED,
  TAG_STYLE_MARK,
  TAG_COIN_ICON,
  TAG_COIN_PRICE,
  TAG_DIAMOND_ICON,
  TAG_DIAMOND_PRICE,
  TAG_SHADE = GOODS_CELL_TOP,
  TAG_LOCK,
  TAG_LOCK_LEVEL,
};

struct Tab {
  core::ItemType kind;
  std::string_view grid;
};
// The position here is the tab number used for lists_ and for the page index of "PageExchange", so
// the order must match the pages.
constexpr std::array<Tab, 3> TABS{{
    {core::ITEM_EXCHANGE_COSTUME, "GrdCostume"},
    {core::ITEM_TYPE_STUFF_ITEM, "GrdStuff"},
    {core::ITEM_TYPE_DESIGN_MAP, "GrdDrawing"},
}};

// OnOpen builds one sorted list per tab; after that tab_ and the pager decide which part of which
// list is seen. Page changes lead to Redraw, while tab changes and the exchange dialog's callback
// lead to RefreshStuffCount, which updates the counter and ends in Redraw. A touch travels the
// other way: grid index plus the page's first index gives the goods.
class BestieShop final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // Read once per opening. The locks drawn in the cells and the test in Choose both use this
    // value, so they agree.
    treeLevel_ = game.Get<Bestie>().GetBestieTreeLevel().level;
    for (std::size_t tab = 0; tab < TABS.size(); ++tab) {
      for (const core::BestieGoods& goods : core.Get<core::Bestie>().GetExchangeSetting(TABS[tab].kind)) {
        // The lists keep addresses, not copies, and hold only while the settings' rows stay where
        // they are.
        lists_[tab].push_back(&goods);
        // The first goods with a cost item, tab by tab and before sorting, decides which item the
        // counter shows on every tab.
        if (!counterItem_ && goods.cost_item_id) counterItem_ = goods.cost_item_id;
      }
      // Orders by tree level, then the goods' own level, then cost_count: (1, 5, 30) comes before
      // (1, 5, 40), and both before (2, 1, 10). Equal goods keep the order of the settings.
      std::stable_sort(lists_[tab].begin(), lists_[tab].end(), [this](const auto* a, const auto* b) {
        return std::tuple(a->bestie_level, Level(*a), a->cost_count) <
               std::tuple(b->bestie_level, Level(*b), b->cost_count);
      });
      const Grid grid = Bind<Grid>(TABS[tab].grid);
      grid.OnTouch([this, tab](int index) { Choose(tab, index); });
    }
    Hide("BtnDrawing");
    CloseOn("BtnClose");
    // The handler must be in place before the first page is activated, since OnOpen itself fills
    // no grid.
    pages_.OnPageActive([this](int page) { ShowTab(page); });
    pages_.SetActivePageIdx(0);
  }

 private:
  // Null for goods that are no costume, and callers also allow for a costume without a setting.
  const core::CostumeSetting* Costume(const core::BestieGoods& goods) const {
    if (goods.goods_type == core::ITEM_EXCHANGE_COSTUME) return core.Get<core::Avatar>().GetCostumeSetting(goods.id);
    if (goods.goods_type == core::ITEM_EXCHANGE_BABY_COSTUME)
      return core.Get<core::Baby>().GetBabyCostumeSetting(goods.id);
    return nullptr;
  }

  // Goods with neither an item nor a costume setting count as level 0, so they sort first within
  // their tree level.
  int Level(const core::BestieGoods& goods) const {
    if (goods.item) return goods.item->level;
    const core::CostumeSetting* costume = Costume(goods);
    return costume ? costume->level : 0;
  }

  std::string Name(const core::BestieGoods& goods) const {
    if (goods.item) return goods.item->name;
    const core::CostumeSetting* costume = Costume(goods);
    return costume ? costume->name : std::string();
  }

  // A design map counts as owned once the player has the costume its item names. Materials never
  // count as owned here.
  bool Owned(const core::BestieGoods& goods) const {
    if (goods.goods_type == core::ITEM_EXCHANGE_COSTUME)
      return core.Get<core::Me>().GetCostumeStatus(goods.id).has_value();
    if (goods.goods_type == core::ITEM_EXCHANGE_BABY_COSTUME)
      return core.Get<core::Me>().GetBabyCostumeStatus(goods.id);
    return goods.goods_type == core::ITEM_TYPE_DESIGN_MAP && goods.item && goods.item->costume &&
           core.Get<core::Me>().GetCostumeStatus(*goods.item->costume);
  }

  // The page goes back to 1 at every tab, and the counter is set without its counting effect. The pager learns the
  // tab's length first: the counter redraws the page, which must not run past the end of a shorter list.
  void ShowTab(int tab) {
    // Keeps a page index without a tab from reaching lists_ and TABS.
    if (tab < 0 || tab >= static_cast<int>(TABS.size())) return;
    tab_ = tab;
    shownCoins_.reset();
    pager_.Show(Count(lists_[tab_]), 1);
    RefreshStuffCount();
  }

  // Each tab has a grid of its own, which the host may ask to draw again after another tab was chosen: a grid draws
  // the page of goods that it was filled with.
  void Redraw() const {
    const std::vector<const core::BestieGoods*>& goods = lists_[tab_];
    const int first = pager_.first();
    // The list is a member and is taken by reference, the offset by value: with first at 10, cell
    // 3 draws goods[13].
    Bind<Grid>(TABS[tab_].grid).Fill(pager_.shown(), COLUMNS, [this, &goods, first](const Cell& cell, int index) {
      RefreshCell(cell, *goods[first + index]);
    });
  }

  void RefreshCell(const Cell& cell, const core::BestieGoods& goods) const {
    // Goods without an item are laid out as costumes, with two prices one below the other; the
    // rest have them side by side.
    const bool costume = !goods.item;
    DrawGoodsCell(game, cell, goods.goods(), {.itemSize = 2, .frame = "image/ui/common/round_frame_9sprite"});
    cell.SetImageObj(TAG_MASK, "image/ui/common/round_mask_9sprite");
    // An owned cell carries the mark instead of name and price.
    if (Owned(goods)) {
      cell.SetImageObj(TAG_OWNED, "image/ui/common/acquired");
    } else {
      cell.SetImageObj(TAG_NAME_STRIP, "image/ui/common/name_shade_9sprite", {.y = 0.85});
      cell.SetTextObj(TAG_NAME, Name(goods), {}, {.y = 0.85});
      // A unique item already held gets the mark but keeps its name and price. The costume test
      // comes first because goods.item is dereferenced next.
      if (!costume && goods.item->unique && core.Get<core::Item>().GetItemInfo(goods.id)) {
        cell.SetImageObj(TAG_OWNED, "image/ui/common/acquired");
      }
      if (goods.cost_item_id) {
        cell.SetImageObj(TAG_COIN_ICON, COIN_IMAGE, {.x = 0.2, .y = 0.15});
        cell.SetTextObj(TAG_COIN_PRICE, goods.cost_item_count, {}, {.x = 0.35, .y = 0.15});
        if (goods.cost_money2 > 0) {
          // With both prices, a costume's diamonds go under the coins at y 0.3, an item's beside
          // them at x 0.6.
          cell.SetImageObj(TAG_DIAMOND_ICON, DIAMOND_IMAGE, {.x = costume ? 0.2 : 0.6, .y = costume ? 0.3 : 0.15});
          cell.SetTextObj(TAG_DIAMOND_PRICE, goods.cost_money2, {},
                          {.x = costume ? 0.35 : 0.75, .y = costume ? 0.3 : 0.15});
        }
      } else if (goods.cost_money2 > 0) {
        cell.SetImageObj(TAG_DIAMOND_ICON, DIAMOND_IMAGE, {.x = 0.2, .y = 0.15});
        cell.SetTextObj(TAG_DIAMOND_PRICE, goods.cost_money2, {}, {.x = 0.35, .y = 0.15});
      }
    }
    if (goods.goods_type == core::ITEM_EXCHANGE_BABY_COSTUME) {
      const core::CostumeSetting* setting = Costume(goods);
      // Whatever isn't known to be male, a missing setting included, gets the girl's mark.
      const bool boy = setting && setting->sex == core::PLAYER_MALE;
      cell.SetImageObj(TAG_STYLE_MARK, boy ? "image/ui/avatar/baby_boy_mark" : "image/ui/avatar/baby_girl_mark");
    } else if (const core::CostumeSetting* setting = Costume(goods); setting && setting->perlan_style == 1) {
      cell.SetImageObj(TAG_STYLE_MARK, "image/ui/avatar/perlan_style_mark");
    }
    // Goods of level 5 are open at tree level 5 and shaded at 4. This applies to owned goods as
    // well.
    if (goods.bestie_level > treeLevel_) {
      cell.SetImageObj(TAG_SHADE, "image/ui/common/dark_shade_9sprite");
      cell.SetImageObj(TAG_LOCK, "image/ui/common/lock");
      cell.SetTextObj(TAG_LOCK_LEVEL, Text(goods.bestie_level, "级"));
    }
  }

  // Also runs as the exchange dialog's callback, so the counter and the owned marks follow a
  // purchase together.
  void RefreshStuffCount() {
    const Image icon = Bind<Image>("Image_35");
    const Label count = Bind<Label>("TxtCount");
    if (!counterItem_) {
      icon.Hide();
      count.SetTxt("");
    } else {
      icon.SetImage(COIN_IMAGE);
      icon.Show();
      const int held = core.Get<core::Me>().GetItemCount(*counterItem_);
      // The number rolls only from a count already shown on this tab, as from 50 to 20; with none
      // remembered it is set at once.
      if (shownCoins_) {
        count.RollTo(held, 0.5);
      } else {
        count.SetTxt(held);
      }
      shownCoins_ = held;
    }
    Redraw();
  }

  void Choose(std::size_t tab, int index) {
    // Drops touches from a grid that isn't the current tab's and from cells past the end: with 13
    // goods and first at 10, index 3 gives 13 and is ignored.
    if (static_cast<int>(tab) != tab_ || pager_.first() + index >= Count(lists_[tab])) return;
    const core::BestieGoods& goods = *lists_[tab][pager_.first() + index];
    if (goods.bestie_level > treeLevel_) {
      return game.Get<Ui>().Notice("购买信息", Text("需要闺蜜树等级", goods.bestie_level, "以上才能购买"));
    }
    // The dialog can also give the goods to the bestie, so the pair is checked before it opens.
    if (!game.Get<Bestie>().CheckBestie(true)) return;
    Exchange<TYPE_BESTIE_SHOP> terms{.goods_type = goods.goods_type,
                                     .cost_money2 = goods.cost_money2,
                                     .item_icon = COIN_IMAGE,
                                     .no_send = goods.no_send,
                                     .fnCallback = Keep([this] { RefreshStuffCount(); })};
    // Left unset for goods without a cost item, which leaves cost_money2 as the price.
    if (goods.cost_item_id) terms.cost_item = core::ItemStack{*goods.cost_item_id, goods.cost_item_count};
    game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                              {.goods = goods.goods(), .terms = std::move(terms), .daily = goods.daily});
  }

  Pages pages_ = Bind<Pages>("PageExchange");
  Pager pager_{*this, PER_PAGE, [this] { Redraw(); }, {.typed = "BtnPage"}};
  int treeLevel_ = 0;
  std::array<std::vector<const core::BestieGoods*>, TABS.size()> lists_;
  // Empty if no goods costs an item; the counter is then hidden and its text cleared.
  std::optional<int> counterItem_;
  // The count last put on screen, emptied at every tab change.
  std::optional<int> shownCoins_;
  int tab_ = 0;
};

}  // namespace

void RegisterBestieShop(Ui& ui) { ui.AddClass<BestieShop>(UI_BESTIE_SHOP); }

}  // namespace perlan::client

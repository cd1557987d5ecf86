// The contest shop: costumes, materials and design maps for contest tokens, ten to a page.
#include <algorithm>

#include "client/avatar/avatar.h"
#include "client/dress/dress.h"
#include "client/dress/ui/screens.h"
#include "client/dress/windows.h"
#include "client/item/exchange_window.h"
#include "client/item/item.h"
#include "client/shared/goods_view.h"
#include "client/shared/pager.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/dress/dress.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Sells three lists of goods, each sorted by its index and drawn in a grid of its own, ten to a
// page. Opening fills goods_ and activates a page; from then on Activate sets the tab, writes the
// token count and gives the pager the length of the list, and the pager's callback Fill draws the
// cells. A touch is turned back into goods through the pager's offset, then stopped by Refusal or
// passed to the exchange window, whose callback Buy sends the exchange and redraws. One tab
// number, 0 to 2, indexes TABS, goods_ and the page control alike.
constexpr int PER_PAGE = 10;
// ROWS times COLUMNS must equal PER_PAGE, 2 * 5 = 10; with fewer cells than that, the last goods
// of a full page would have no cell.
constexpr int ROWS = 2;
constexpr int COLUMNS = 5;
constexpr int TAB_STUFF = 1;
constexpr char TITLE[] = "购买信息";
constexpr char ACQUIRED[] = "image/ui/item/exchange_acquired_icon";

constexpr int TAG_BG = 1;
constexpr int TAG_ICON = 2;
constexpr int TAG_PERLAN = 3;
constexpr int TAG_SHADE = 4;
constexpr int TAG_NAME = 5;
constexpr int TAG_TOKEN = 6;
constexpr int TAG_PRICE = 7;
constexpr int TAG_ACQUIRED = 8;
constexpr int TAG_OUTLINE = 9;
constexpr int TAG_BASE_OUTLINE = 10;

struct Tab {
  core::ItemType category;
  const char* grid;
};
// The order is fixed by use: BtnStuff and BtnDrawing turn to pages 1 and 2 by number, and OnOpen
// tests goods_[1] and goods_[2] for them.
constexpr std::array<Tab, 3> TABS{{{core::ITEM_EXCHANGE_COSTUME, "GrdCostume"},
                                   {core::ITEM_TYPE_STUFF_ITEM, "GrdStuff"},
                                   {core::ITEM_TYPE_DESIGN_MAP, "GrdDrawing"}}};

// Why the player can't have it again, if she can't.
std::optional<std::string> Refusal(const core::View& core, const Game& game, const core::DressGoods& goods) {
  const std::string name = GoodsName(game, goods.goods());
  if (goods.goods_type == core::ITEM_EXCHANGE_COSTUME) {
    // Any status at all counts as owned, whatever its value.
    if (core.Get<core::Me>().GetCostumeStatus(goods.id)) return Text("您已经拥有了", name, "，无法再次购买");
    return std::nullopt;
  }
  // A design map is judged by the costume it leads to. The item and its costume are both optional,
  // so they are tested before the costume is read.
  if (goods.goods_type == core::ITEM_TYPE_DESIGN_MAP && goods.item && goods.item->costume &&
      core.Get<core::Me>().GetCostumeStatus(*goods.item->costume)) {
    return Text("您已经合成了", name, "，无法再次购买");
  }
  // Goods whose item is not unique get past this test and can be bought again.
  if (goods.item && goods.item->unique && core.Get<core::Item>().GetItemInfo(goods.id)) {
    return Text("您已经购买过", name, "，无法再次购买");
  }
  return std::nullopt;
}

class DressExchange final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    const auto& lists = core.Get<core::Dress>().GetDressExchangeSetting();
    for (int tab = 0; tab < Count(TABS); ++tab) {
      goods_[tab] = FindOr(lists, TABS[tab].category);
      // The sort works on the screen's own copy and leaves the setting as it is. Goods with an
      // equal index keep the order of the setting.
      std::stable_sort(goods_[tab].begin(), goods_[tab].end(),
                       [](const core::DressGoods& a, const core::DressGoods& b) { return a.index < b.index; });
      const Grid grid = Bind<Grid>(TABS[tab].grid);
      grid.OnTouch([this, tab](int index) { Touch(tab, index); });
    }
    token_ = game.Get<Item>().GetItemIcon(core::DRESS_SHOP_COST_ITEM_ID);
    SetImage("Image_35", token_);
    // The materials button also shows when only design maps are on sale, as it is the button that
    // leads back from the maps to page 1.
    SetVisible("BtnStuff", !goods_[1].empty() || !goods_[2].empty());
    SetVisible("BtnDrawing", !goods_[2].empty());
    OnClick("BtnStuff", [this] { pages_.SetActivePageIdx(1); });
    OnClick("BtnDrawing", [this] { pages_.SetActivePageIdx(2); });
    CloseOn("BtnClose");
    // The handler has to be in place before the page is set, since Activate starts the first
    // drawing. It needs goods_ and token_, which are filled above.
    pages_.OnPageActive([this](int tab) { Activate(tab); });
    pages_.SetActivePageIdx(TAB_STUFF);
  }

 private:
  void Activate(int tab) {
    tab_ = tab;
    countWritten_ = false;
    WriteTokens();
    pager_.Show(Count(goods_[tab_]));
  }

  // The first call after Activate sets the number outright; later ones, which come from Buy, let
  // it roll to the new number.
  void WriteTokens() {
    const Label count = Bind<Label>("TxtCount");
    const int held = core.Get<core::Me>().GetItemCount(core::DRESS_SHOP_COST_ITEM_ID);
    if (countWritten_) return count.RollTo(held, 0.5);
    countWritten_ = true;
    count.SetTxt(held);
  }

  void Fill() {
    // Each tab has a grid of its own, which the host may draw again while another tab shows. A page keeps its two rows
    // of five however few goods it holds.
    Bind<Grid>(TABS[tab_].grid)
        .FillRows(pager_.shown(), ROWS, COLUMNS,
                  [this, tab = tab_, first = pager_.first()](const Cell& cell, int index) {
                    // With first = 10, cell 3 asks for the 14th goods, as Nth counts from 1. Past
                    // the end of the list it gives null and nothing is drawn in the cell.
                    if (const core::DressGoods* goods = Nth(goods_[tab], first + index + 1)) DrawCell(cell, *goods);
                  });
  }

  // An owned costume and a design map whose costume is owned show only the badge; a unique item held before shows
  // its name and price under the badge.
  void DrawCell(const Cell& cell, const core::DressGoods& goods) const {
    cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
    bool badgeOnly = false;
    bool badge = false;
    if (goods.goods_type == core::ITEM_EXCHANGE_COSTUME) {
      cell.SetImageObj(TAG_ICON, FitCostumeIcon(game, goods.id, SQUARE_CELL));
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(goods.id);
      if (costume && costume->perlan_style == 1) cell.SetImageObj(TAG_PERLAN, "image/ui/avatar/avatar_perlan_icon");
      // The ownership tests in this method match those of Refusal. A change to one needs the same
      // change in the other, or a cell without a badge would be refused when touched.
      badgeOnly = core.Get<core::Me>().GetCostumeStatus(goods.id).has_value();
    } else if (goods.item) {
      cell.SetImageObj(TAG_ICON, Text(goods.item->pic, "_size_2"));
      badgeOnly = goods.goods_type == core::ITEM_TYPE_DESIGN_MAP && goods.item->costume &&
                  core.Get<core::Me>().GetCostumeStatus(*goods.item->costume).has_value();
      badge = goods.item->unique && core.Get<core::Item>().GetItemInfo(goods.id) != nullptr;
    }
    if (badgeOnly || badge) cell.SetImageObj(TAG_ACQUIRED, ACQUIRED);
    if (!badgeOnly) {
      cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_base_9sprite");
      cell.SetTextObj(TAG_NAME, GoodsName(game, goods.goods()), {.color = "#FFFFFF"});
      cell.SetImageObj(TAG_TOKEN, token_, {.scale = 0.4});
      cell.SetTextObj(TAG_PRICE, goods.cost_count);
    }
    cell.SetImageObj(TAG_OUTLINE, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(TAG_BASE_OUTLINE, "image/ui/avatar/costume_base_outline_9sprite");
  }

  void Touch(int tab, int index) {
    const core::DressGoods* goods = Nth(goods_[tab], pager_.first() + index + 1);
    // A short page still has all ten cells, so a touch may land on one without goods.
    if (!goods) return;
    if (const std::optional<std::string> refusal = Refusal(core, game, *goods))
      return game.Get<Ui>().Notice(TITLE, *refusal);
    // The callback runs after this call has ended, and goods points into goods_, which OnOpen
    // refills, so the callback carries a copy.
    const core::DressGoods chosen = *goods;
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE,
        {.goods = chosen.goods(),
         .terms = Exchange<TYPE_DRESS>{.cost_count = chosen.cost_count,
                                       .item_icon = token_,
                                       .fnCallback = Keep([this, chosen](int count) { return Buy(chosen, count); })}});
  }

  // A failed exchange is passed on to the exchange window as false and nothing is redrawn. After a
  // success the whole page is drawn again, since the goods just bought may now need a badge.
  bool Buy(const core::DressGoods& goods, int count) {
    if (!game.Get<Dress>().ExchangeItem(goods.goods_type, goods.id, count)) return false;
    WriteTokens();
    Fill();
    return true;
  }

  Pages pages_ = Bind<Pages>("PageExchange");
  Pager pager_{*this, PER_PAGE, [this] { Fill(); }, {.typed = "BtnPage"}};
  std::array<std::vector<core::DressGoods>, 3> goods_;
  std::string token_;
  int tab_ = TAB_STUFF;
  bool countWritten_ = false;
};

}  // namespace

void RegisterDressExchange(Ui& ui) { ui.AddClass<DressExchange>(UI_DRESS_EXCHANGE); }

void RegisterDressScreens(Game& game) {
  RegisterDressVote(game.Get<Ui>());
  RegisterDressRecord(game.Get<Ui>());
  RegisterDressRank(game.Get<Ui>());
  RegisterDressExchange(game.Get<Ui>());
  RegisterDressScene(game);
}

}  // namespace perlan::client

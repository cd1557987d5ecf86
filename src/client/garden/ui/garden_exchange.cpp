// The fans' exchange: costumes, star costumes, items and design maps for the guardian stars' exchange coin, ten to a
// page, each marked once owned.
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/item/exchange_window.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/shared/goods_view.h"
#include "client/shared/pager.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Sells garden star goods for exchange coins on three pages of grids. BuildGoods sorts the
// exchange settings into one list per page when the window opens; Activate hands the length of the
// current list to the pager, whose callback draws the visible part. A touch on goods not yet owned
// opens the exchange window, which reports the chosen count to Exchanged. That posts the order,
// shows the prize and refreshes coins and marks. Cells and touches both find their goods by adding
// the pager's first position to the cell index.
constexpr int PER_PAGE = 10;
// Rows times columns must make PER_PAGE, here 2 by 5 for 10; otherwise the pager's steps and the
// grid's cells would no longer match.
constexpr int ROWS = 2;
constexpr int COLUMNS = 5;
constexpr char TITLE[] = "兑换信息";
constexpr char ACQUIRED[] = "image/ui/item/exchange_acquired_icon";
constexpr char COIN_ICON[] = "image/ui/activity/collect_stuff_icon_58_size_3";

enum Tag : int {
  TAG_BG = 1,
  TAG_ICON,
  TAG_PERLAN,
  TAG_SHADE,
  TAG_NAME,
  TAG_COIN,
  TAG_PRICE,
  TAG_ACQUIRED,
  TAG_OUTLINE,
  TAG_FRAME
};

// The values index GRIDS and goods_ and are passed to PageExchange as page numbers, so all of them
// share this order. PAGE_COUNT has to stay last.
enum Page : int { PAGE_COSTUME, PAGE_STUFF, PAGE_DRAWING, PAGE_COUNT };
constexpr const char* GRIDS[] = {"GrdCostume", "GrdStuff", "GrdDrawing"};

struct StarGoods {
  core::Goods goods;  // what is shown: a costume, a star costume or an item
  std::string name;
  // Prepared without a count; Exchanged fills that in on a copy.
  core::StarExchangeOrder order;
  core::ItemStack cost;  // for each piece
};

class GardenExchange final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // Comes first, as the buttons below are hidden according to the lists it fills.
    BuildGoods();
    if (goods_[PAGE_DRAWING].empty()) {
      Hide("BtnDrawing");
      // With neither drawings nor items, the costume page is the only one left and needs no
      // button. If drawings exist, all the buttons stay, even when the item page is empty.
      if (goods_[PAGE_STUFF].empty()) Hide("BtnStuff", "BtnCostume");
    }
    OnClick("BtnCostume", [this] { pages_.SetActivePageIdx(PAGE_COSTUME); });
    OnClick("BtnStuff", [this] { pages_.SetActivePageIdx(PAGE_STUFF); });
    OnClick("BtnDrawing", [this] { pages_.SetActivePageIdx(PAGE_DRAWING); });
    CloseOn("BtnClose");
    for (int page = 0; page < PAGE_COUNT; ++page) {
      Bind<Grid>(GRIDS[page]).OnTouch([this, page](int index) { Touch(page, index); });
    }
    SetTxt("TxtCount", core.Get<core::Me>().GetItemCount(core::GARDEN_STAR_EXCHANGE_COIN));
    pages_.OnPageActive([this](int page) { Activate(page); });
    Activate(pages_.GetActivePageIdx());
  }

 private:
  void BuildGoods() {
    for (const core::StarExchangeSetting& row : core.Get<core::Garden>().GetStarExchangeList()) {
      const core::StarExchangeOrder order{
          .costume_id = row.costume_id, .star_costume_id = row.star_costume_id, .item_id = row.item_id};
      const core::ItemStack cost{row.cost_item, row.cost_count};
      // A setting may name a costume and an item as well. It then yields two entries on different
      // pages, both with the same order and cost.
      if (row.costume_id || row.star_costume_id) {
        // The ordinary costume goes before the star costume. With no costume_id and a
        // star_costume_id of 7, the id is 7 and the kind StarCostume. The final 0 is never
        // reached, because one of the two is set here.
        const int id = row.costume_id.value_or(row.star_costume_id.value_or(0));
        const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id);
        // Goods whose setting is not found are left out of the list, so each entry has a name to
        // show.
        if (costume) {
          const core::GoodsKind kind = row.costume_id ? core::GoodsKind::Costume : core::GoodsKind::StarCostume;
          goods_[PAGE_COSTUME].push_back({{kind, id}, costume->name, order, cost});
        }
      }
      if (!row.item_id) continue;
      if (const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*row.item_id)) {
        const Page page = item->type == core::ITEM_TYPE_DESIGN_MAP ? PAGE_DRAWING : PAGE_STUFF;
        goods_[page].push_back({{core::GoodsKind::Item, item->id}, item->name, order, cost});
      }
    }
  }

  void Activate(int page) {
    if (page < 0 || page >= PAGE_COUNT) return;
    // Set before the pager is shown, since Draw reads page_ to choose both the grid and the list.
    page_ = page;
    pager_.Show(Count(goods_[page]));
  }

  void Draw() {
    // Each page has a grid of its own, which the host may draw again while another page shows. A page keeps its two
    // rows of five however few goods it holds.
    Bind<Grid>(GRIDS[page_])
        .FillRows(pager_.shown(), ROWS, COLUMNS,
                  [this, page = page_, first = pager_.first()](const Cell& cell, int index) {
                    // With first at 10, cell 3 stands for position 13. If the page has just 12
                    // goods, that position lies past the end and the cell is not drawn.
                    const int position = first + index;
                    if (position < Count(goods_[page])) DrawCell(cell, goods_[page][position]);
                  });
  }

  // A costume by its own or its star costume's record; a design map by the costume it makes; a unique item once held.
  bool Owned(const StarGoods& goods) const {
    if (goods.goods.kind != core::GoodsKind::Item) {
      // The order may carry both ids, and owning either one is enough.
      return (goods.order.costume_id && core.Get<core::Me>().GetCostumeStatus(*goods.order.costume_id)) ||
             (goods.order.star_costume_id && core.Get<core::Me>().GetStarCostumeStatus(*goods.order.star_costume_id));
    }
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id);
    if (!item) return false;
    // A design map counts as owned through its costume, not by being held; one without a costume
    // is never owned.
    if (item->type == core::ITEM_TYPE_DESIGN_MAP)
      return item->costume && core.Get<core::Me>().GetCostumeStatus(*item->costume);
    // An item that is not unique is never owned, however many the player holds, so it can be
    // exchanged again and again.
    return item->unique && core.Get<core::Item>().GetItemInfo(item->id);
  }

  void DrawCell(const Cell& cell, const StarGoods& goods) const {
    cell.ClearObj();
    cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
    const bool owned = Owned(goods);
    if (goods.goods.kind != core::GoodsKind::Item) {
      cell.SetImageObj(TAG_ICON, FitCostumeIcon(game, goods.goods.id, SQUARE_CELL));
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(goods.goods.id);
      if (costume && costume->perlan_style == 1) cell.SetImageObj(TAG_PERLAN, "image/ui/avatar/avatar_perlan_icon");
    } else if (const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id)) {
      cell.SetImageObj(TAG_ICON, Text(item->pic, "_size_2"));
    }
    const bool designMap = page_ == PAGE_DRAWING;
    // Owned costumes and design maps lose name and price and show only the mark. An owned unique
    // item on the item page keeps both and gets the mark in addition.
    if (owned && (goods.goods.kind != core::GoodsKind::Item || designMap)) {
      cell.SetImageObj(TAG_ACQUIRED, ACQUIRED);
    } else {
      cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_base_9sprite");
      cell.SetTextObj(TAG_NAME, goods.name);
      if (owned) cell.SetImageObj(TAG_ACQUIRED, ACQUIRED);
      cell.SetImageObj(TAG_COIN, COIN_ICON, {.scale = 0.4});
      cell.SetTextObj(TAG_PRICE, goods.cost.count);
    }
    cell.SetImageObj(TAG_OUTLINE, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite");
  }

  void Touch(int page, int index) {
    const int position = pager_.first() + index;
    // Touches from a grid that is not the current page are dropped, because the pager's position
    // applies only to page_. The second test catches the empty cells after the last goods.
    if (page != page_ || position >= Count(goods_[page])) return;
    // A copy, because the callback below captures it and runs only when the exchange window
    // reports back.
    const StarGoods goods = goods_[page][position];
    if (Owned(goods)) {
      if (page == PAGE_COSTUME) return game.Get<Ui>().Notice(TITLE, Text("您已经拥有了", goods.name, "，无法再次兑换"));
      if (page == PAGE_DRAWING) return game.Get<Ui>().Notice(TITLE, Text("您已经合成了", goods.name, "，无法再次兑换"));
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id);
      if (item && item->unique) return game.Get<Ui>().Notice(TITLE, Text("您已经兑换过", goods.name, "，无法再次兑换"));
    }
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE,
        {.goods = goods.goods,
         .terms = Exchange<TYPE_STAR_EXCHANGE>{
             .cost_item = goods.cost, .fnCallback = Keep([this, goods](int count) { Exchanged(goods, count); })}});
  }

  void Exchanged(const StarGoods& goods, int count) {
    // A count of zero or less means nothing was exchanged, so there is no post and no redraw.
    if (count <= 0) return;
    core::StarExchangeOrder order = goods.order;
    order.item_count = count;
    if (game.Get<Client>().PostSync(core::action::GARDEN_STAR_EXCHANGE, order)) {
      // Items are shown with the exchanged count, while a costume's prize is built from its id
      // alone.
      const BonusEntry prize =
          goods.goods.kind == core::GoodsKind::Item ? ItemBonus(goods.goods.id, count) : CostumeBonus(goods.goods.id);
      game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = {prize}});
    }
    // Runs after a failed post as well, so the coin label and the owned marks follow the player's
    // current data in either case.
    Bind<Label>("TxtCount").RollTo(core.Get<core::Me>().GetItemCount(core::GARDEN_STAR_EXCHANGE_COIN), 1);
    Draw();
  }

  Pages pages_ = Bind<Pages>("PageExchange");
  Pager pager_{*this, PER_PAGE, [this] { Draw(); }};
  std::vector<StarGoods> goods_[PAGE_COUNT];
  int page_ = PAGE_COSTUME;
};

}  // namespace

void RegisterGardenExchange(Ui& ui) { ui.AddClass<GardenExchange>(UI_GARDEN_EXCHANGE); }

}  // namespace perlan::client

// Every prize that one fortune-card lottery can give, on three tabs (costumes, design maps, special items), ten to a
// page. Each shows whether the player has it and whether it is one of the lottery's limited prizes.
#include <algorithm>

#include "client/item/item.h"
#include "client/lottery/ui/screens.h"
#include "client/lottery/windows.h"
#include "client/shared/goods_view.h"
#include "client/shared/pager.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/lottery/settings.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int COLUMNS = 5;
constexpr int PER_PAGE = 10;
constexpr Size CELL{0.1, 0.2};

// TAG_OWNED holds either the acquired icon or the shade behind the text for a missing prize; Draw
// sets one or the other.
enum Tag { TAG_BG = 1, TAG_PICTURE, TAG_OWNED, TAG_OWNED_TEXT, TAG_MASK, TAG_FRAME, TAG_PERLAN, TAG_LIMIT };

// The tabs in their order, each with its grid.
struct Tab {
  ExhibitionType kind;
  const char* grid;
};
// The position in this table is the page number: the tab buttons, the grids and page_ all count by
// it, from 0.
constexpr Tab TABS[] = {{TYPE_COSTUME, "GrdCostume"}, {TYPE_DRAWING, "GrdDrawing"}, {TYPE_SPECIAL, "GrdSpecial"}};

class LotteryExhibition final : public Window {
 public:
  using Window::Window;

  void OnOpen(const LotteryExhibitionArgs& args) {
    // IsRare reads lottery_, so it is set before the lists are sorted.
    lottery_ = args.nLottery.value_or(core::LOTTERY_TYPE_MONEY2);
    CloseOn("BtnClose");
    // A lottery without prizes shows an empty first tab.
    const Exhibition* exhibition = game.Get<Item>().GetExhibitionList(lottery_);
    for (const Tab& tab : TABS) {
      const std::vector<int>* ids = exhibition ? Find(*exhibition, tab.kind) : nullptr;
      // A kind without a list gets no entry in lists_, and the visibility of the buttons below
      // goes by that.
      if (!ids) continue;
      std::vector<core::Goods> list;
      for (const int id : *ids) list.push_back({GoodsKindOf(tab.kind), id});
      // Limited prizes first, then the higher levels.
      std::ranges::stable_sort(list, [this](core::Goods a, core::Goods b) {
        // A limited prize of level 2 comes before an unlimited one of level 5. Prizes equal in
        // both keep their order from the source list, as the sort is stable.
        const bool rareA = IsRare(a);
        const bool rareB = IsRare(b);
        if (rareA != rareB) return rareA;
        return LevelOf(a) > LevelOf(b);
      });
      lists_[tab.kind] = std::move(list);
    }
    // The second button also shows when only the third tab has an entry; its own page is then
    // empty.
    SetVisible("BtnDrawing", lists_.contains(TYPE_DRAWING) || lists_.contains(TYPE_SPECIAL));
    SetVisible("BtnSpecial", lists_.contains(TYPE_SPECIAL));
    for (int page = 0; page < Count(TABS); ++page) {
      // The grid passes only the index of the cell, so the page number goes along for Touch to
      // check.
      Bind<Grid>(TABS[page].grid).OnTouch([this, page](int index) { Touch(page, index); });
    }
    tabs_.OnPageActive([this](int page) { ShowTab(page); });
    OnClick("BtnCostume", [this] { tabs_.SetActivePageIdx(0); });
    OnClick("BtnDrawing", [this] { tabs_.SetActivePageIdx(1); });
    OnClick("BtnSpecial", [this] { tabs_.SetActivePageIdx(2); });
    // The page that is active on opening is filled directly, without waiting for a page change.
    ShowTab(tabs_.GetActivePageIdx());
  }

 private:
  // Design maps and special items are both plain items; only the first tab holds costumes.
  static core::GoodsKind GoodsKindOf(ExhibitionType kind) {
    return kind == TYPE_COSTUME ? core::GoodsKind::Costume : core::GoodsKind::Item;
  }

  bool IsRare(core::Goods goods) const {
    return goods.kind == core::GoodsKind::Costume ? core.Get<core::Lottery>().IsRareCostume(lottery_, goods.id)
                                                  : core.Get<core::Lottery>().IsRareItem(lottery_, goods.id);
  }

  // Goods without a settings row count as level 0, so they sort behind higher levels of their
  // group.
  int LevelOf(core::Goods goods) const {
    if (goods.kind == core::GoodsKind::Costume) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(goods.id);
      return costume ? costume->level : 0;
    }
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.id);
    return item ? item->level : 0;
  }

  // Null stands both for a page outside the table and for a tab without an entry. The pointer
  // leads into lists_, so it holds only as long as that entry does.
  const std::vector<core::Goods>* ListOf(int page) const {
    if (page < 0 || page >= Count(TABS)) return nullptr;
    const auto found = lists_.find(TABS[page].kind);
    return found == lists_.end() ? nullptr : &found->second;
  }

  // A tab always starts on its first page.
  void ShowTab(int page) {
    // page_ is set first, because Redraw, which the pager was given as its callback, picks the
    // list and the grid by it.
    page_ = page;
    const std::vector<core::Goods>* list = ListOf(page);
    pager_.Show(list ? Count(*list) : 0, 1);
  }

  // With 23 prizes the third page starts at 20 and shows 3, so cells 0 to 2 draw entries 20 to 22
  // and the other seven draw nothing.
  void Redraw() {
    if (page_ < 0 || page_ >= Count(TABS)) return;
    const std::vector<core::Goods>* list = ListOf(page_);
    const auto grid = Bind<Grid>(TABS[page_].grid);
    // Two rows of five, whose cells past the end of the list stay empty.
    grid.Fill(PER_PAGE, COLUMNS, [this, list](const Cell& cell, int index) {
      if (list && index < pager_.shown()) Draw(cell, (*list)[pager_.first() + index]);
    });
  }

  void Draw(const Cell& cell, core::Goods goods) const {
    const Placement whole{.width = CELL.width, .height = CELL.height};
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite", whole);
    // An item without a settings row keeps its background and frames but gets no picture.
    if (goods.kind == core::GoodsKind::Costume) {
      cell.SetImageObj(TAG_PICTURE, FitCostumeIcon(game, goods.id, CELL));
    } else if (const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.id)) {
      cell.SetImageObj(TAG_PICTURE, item->pic + "_size_2");
    }
    if (core::OwnsGoods(core, goods)) {
      cell.SetImageObj(TAG_OWNED, "image/ui/item/exchange_acquired_icon");
    } else {
      cell.SetImageObj(TAG_OWNED, "image/ui/common/shade_base_9sprite", {.y = 0.15, .width = CELL.width});
      cell.SetTextObj(TAG_OWNED_TEXT, "未获得", {.align = Align::CENTER}, {.y = 0.15});
    }
    cell.SetImageObj(TAG_MASK, "image/ui/avatar/costume_outline_9sprite", whole);
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite", whole);
    if (goods.kind == core::GoodsKind::Costume) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(goods.id);
      if (costume && costume->perlan_style == 1) {
        cell.SetImageObj(TAG_PERLAN, "image/ui/avatar/avatar_perlan_icon", {.x = 0.2, .y = 0.85});
      }
    }
    // The two badges sit at opposite sides of the cell, so a costume can carry both.
    if (IsRare(goods)) cell.SetImageObj(TAG_LIMIT, "image/ui/item/item_limit_goods", {.x = 0.8, .y = 0.85});
  }

  void Touch(int page, int index) {
    const std::vector<core::Goods>* list = ListOf(page);
    const int at = pager_.first() + index;
    // The pager knows only the page in front, so a touch from another grid would be read with the
    // wrong offset. The later tests drop taps on cells past the end of the list.
    if (page != page_ || !list || index >= pager_.shown() || at >= Count(*list)) return;
    game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = (*list)[at]});
  }

  int lottery_ = core::LOTTERY_TYPE_MONEY2;
  std::map<ExhibitionType, std::vector<core::Goods>> lists_;
  // -1 is no tab, so a Redraw before the first ShowTab does nothing.
  int page_ = -1;
  Pages tabs_ = Bind<Pages>("PageExhibition");
  // The page size given here and the cell count given to Fill in Redraw have to agree, or cells
  // and entries come apart.
  Pager pager_{*this, PER_PAGE, [this] { Redraw(); }, {.typed = "BtnPage"}};
};

}  // namespace

void RegisterLotteryExhibition(Ui& ui) { ui.AddClass<LotteryExhibition>(UI_LOTTERY_EXHIBITION); }

}  // namespace perlan::client

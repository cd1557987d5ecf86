// What a lottery's stuff item buys: costumes, design maps and materials, ten a page.
#include <algorithm>

#include "client/item/exchange_window.h"
#include "client/item/item.h"
#include "client/item/ui/screens.h"
#include "client/item/windows.h"
#include "client/shared/goods_view.h"
#include "client/shared/pager.h"
#include "client/ui/screen.h"
#include "core/avatar/settings.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Opening copies the chosen lottery's goods into three sorted lists, one for each page. Choosing a
// page hands its length to the pager, whose callback redraws the page's grid from the pager's
// first index. A tap turns a cell back into its goods and either tells the player why it can't be
// had again or opens the quantity dialog. That dialog's callback refreshes the stuff count and the
// cells, so both follow each completed exchange.
constexpr int PER_PAGE = 10;
constexpr int COLUMNS = 5;

enum CellTag {
  TAG_BG = 1,
  TAG_ICON,
  TAG_NAME_BAR,
  TAG_NAME,
  TAG_OWNED,
  TAG_PERLAN,
  TAG_PRICE_ICON,
  TAG_PRICE,
  TAG_MASK,
  TAG_FRAME
};

struct ExchangePage {
  const char* grid;
  core::ItemType kind;
};
// The position here is the page number, and it indexes `lists_` as well, so a new row needs a
// list, a wider clamp and longer loops in `OnOpen`.
constexpr ExchangePage PAGES[] = {{"GrdCostume", core::ITEM_EXCHANGE_COSTUME},
                                  {"GrdDrawing", core::ITEM_TYPE_DESIGN_MAP},
                                  {"GrdStuff", core::ITEM_TYPE_STUFF_ITEM}};

class ExchangeList final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ExchangeListArgs& args) {
    type_ = args.nLotteryType.value_or(core::LOTTERY_TYPE_MONEY2);
    CloseOn("BtnClose");
    const core::LotterySetting* lottery = core.Get<core::Lottery>().GetLotterySetting(type_);
    // Stays empty when the lottery has no row or the row names no item. The count then shows 0 and
    // the icon isn't set.
    stuff_ = lottery ? lottery->item_id : std::nullopt;
    if (const core::GoodsLists<core::LotteryExchangeGoods>* goods =
            core.Get<core::Item>().GetExchangeItemSetting(type_)) {
      for (int page = 0; page < 3; ++page) {
        if (const auto* list = Find(*goods, PAGES[page].kind)) lists_[page] = *list;
        // Lowest level first, then the cheapest. Goods of level 3 at 50, level 2 at 80 and level 2
        // at 30 come out as 2/30, 2/80, 3/50. Full ties keep the order of the settings.
        std::stable_sort(lists_[page].begin(), lists_[page].end(), [this](const auto& a, const auto& b) {
          if (Level(a) != Level(b)) return Level(a) < Level(b);
          return a.cost_count < b.cost_count;
        });
      }
    }
    SetVisible("BtnDrawing", !lists_[1].empty() || !lists_[2].empty());
    SetVisible("BtnStuff", !lists_[2].empty());
    if (stuff_) SetImage("ImgExchangeStuff", game.Get<Item>().GetItemIcon(*stuff_, 3));
    ShowStuffCount();
    for (int page = 0; page < 3; ++page) {
      Bind<Grid>(PAGES[page].grid).OnTouch([this](int index) { Touch(index); });
    }
    pages_.OnPageActive([this](int page) {
      // Keeps the index within `PAGES` and `lists_`, whatever the page control reports.
      page_ = std::clamp(page, 0, 2);
      pager_.Show(Count(lists_[page_]));
    });
    OnClick("BtnCostume", [this] { pages_.SetActivePageIdx(0); });
    OnClick("BtnDrawing", [this] { pages_.SetActivePageIdx(1); });
    OnClick("BtnStuff", [this] { pages_.SetActivePageIdx(2); });
    pages_.SetActivePageIdx(0);
  }

 private:
  // A costume has no item row, so its level comes from the costume setting. One without a setting
  // counts as level 0 and sorts to the front.
  int Level(const core::LotteryExchangeGoods& goods) const {
    if (goods.item) return goods.item->level;
    const std::optional<core::CostumeSetting> costume = GetGoodsCostume(core, goods.goods());
    return costume ? costume->level : 0;
  }

  void ShowStuffCount() { SetTxt("TxtCount", stuff_ ? core.Get<core::Me>().GetItemCount(*stuff_) : 0); }

  // Every page is a full grid: the cells past the end of the list stay empty.
  void DrawPage() {
    // Each page has a grid of its own, which the host may draw again while another page shows.
    Bind<Grid>(PAGES[page_].grid)
        .Fill(PER_PAGE, COLUMNS,
              [this, page = page_, first = pager_.first(), shown = pager_.shown()](const Cell& cell, int index) {
                // With 23 goods and `first` at 20, cells 0 to 2 are drawn, while cell 3 would be
                // entry 23 and stays empty. The second test reads the list as it is now, because
                // `first` and `shown` were fixed when the grid was filled.
                if (index < shown && first + index < Count(lists_[page])) DrawCell(cell, lists_[page][first + index]);
              });
  }

  void DrawCell(const Cell& cell, const core::LotteryExchangeGoods& goods) {
    cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
    const auto price = [&](int count) {
      const core::ItemSetting* cost = core.Get<core::Item>().GetItemSetting(goods.cost_item);
      cell.SetImageObj(TAG_PRICE_ICON, cost ? cost->pic + "_size_3" : "");
      cell.SetTextObj(TAG_PRICE, count, {.color = "#BE7D17"});
    };
    const auto nameBar = [&] {
      cell.SetImageObj(TAG_NAME_BAR, "image/ui/common/shade_base_9sprite");
      cell.SetTextObj(TAG_NAME, GoodsName(game, goods.goods()));
    };
    if (!goods.item) {
      cell.SetImageObj(TAG_ICON, FitCostumeIcon(game, goods.id));
      // An owned costume loses its name bar. It shows a price only when it has duplicate goods,
      // and then the duplicate's, which is what a tap will offer.
      if (core.Get<core::Me>().GetCostumeStatus(goods.id)) {
        cell.SetImageObj(TAG_OWNED, "image/ui/item/exchange_acquired_icon");
        if (const core::LotteryExchangeGoods* duplicate = Duplicate(goods)) price(duplicate->cost_count);
      } else {
        nameBar();
        price(goods.cost_count);
      }
      const std::optional<core::CostumeSetting> costume = GetGoodsCostume(core, goods.goods());
      if (costume && costume->perlan_style == 1) cell.SetImageObj(TAG_PERLAN, "image/ui/avatar/avatar_perlan_icon");
    } else {
      cell.SetImageObj(TAG_ICON, goods.item->pic + "_size_2");
      // A design map is spent once its costume is owned, so it shows neither name nor price.
      if (goods.item->type == core::ITEM_TYPE_DESIGN_MAP && goods.item->costume &&
          core.Get<core::Me>().GetCostumeStatus(*goods.item->costume)) {
        cell.SetImageObj(TAG_OWNED, "image/ui/item/exchange_acquired_icon");
      } else {
        nameBar();
        // A unique item already held gets the mark but keeps its name and price.
        if (goods.item->unique && core.Get<core::Item>().GetItemInfo(goods.id)) {
          cell.SetImageObj(TAG_OWNED, "image/ui/item/exchange_acquired_icon");
        }
        price(goods.cost_count);
      }
    }
    cell.SetImageObj(TAG_MASK, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite");
  }

  // The duplicate is looked up among the stuff item goods. The result is null when the goods name
  // none or the lookup finds none, and callers must test for it.
  const core::LotteryExchangeGoods* Duplicate(const core::LotteryExchangeGoods& goods) const {
    return goods.duplicate ? core.Get<core::Item>().GetExchangeGoods(core::ITEM_TYPE_STUFF_ITEM, *goods.duplicate)
                           : nullptr;
  }

  void Touch(int index) {
    // `Nth` counts from 1: cell 0 with the pager at 10 is the 11th entry. A tap on an empty cell
    // finds nothing and ends here.
    const core::LotteryExchangeGoods* goods = Nth(lists_[page_], pager_.first() + index + 1);
    if (!goods) return;
    if (!goods->item && core.Get<core::Me>().GetCostumeStatus(goods->id)) {
      // From here on the tests, the name, the price and the id are those of the duplicate. Without
      // one the costume itself stays and is refused just below.
      if (const core::LotteryExchangeGoods* duplicate = Duplicate(*goods)) goods = duplicate;
    }
    const std::string name = GoodsName(game, goods->goods());
    if (!goods->item && core.Get<core::Me>().GetCostumeStatus(goods->id)) {
      return game.Get<Ui>().Notice("兑换信息", Text("您已经拥有了", name, "，无法再次兑换"));
    }
    if (goods->item && goods->item->type == core::ITEM_TYPE_DESIGN_MAP && goods->item->costume &&
        core.Get<core::Me>().GetCostumeStatus(*goods->item->costume)) {
      return game.Get<Ui>().Notice("兑换信息", Text("您已经合成了", name, "，无法再次兑换"));
    }
    if (goods->item && goods->item->unique && core.Get<core::Item>().GetItemInfo(goods->id)) {
      return game.Get<Ui>().Notice("兑换信息", Text("您已经兑换过", name, "，无法再次兑换"));
    }
    // The cost is that of one piece; the dialog multiplies it by the chosen count.
    game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                              {.goods = goods->goods(),
                               .terms = Exchange<TYPE_LOTTERY>{.goods_type = goods->goods_type,
                                                               .cost_item = {goods->cost_item, goods->cost_count},
                                                               .fnCallback = Keep([this] { RefreshStuffCount(); })}});
  }

  void RefreshStuffCount() {
    ShowStuffCount();
    DrawPage();
  }

  int type_ = core::LOTTERY_TYPE_MONEY2;
  std::optional<int> stuff_;
  // Sorted copies, so the shared settings keep their own order.
  std::vector<core::LotteryExchangeGoods> lists_[3];
  int page_ = 0;
  Pages pages_ = Bind<Pages>("PageExchange");
  Pager pager_{*this, PER_PAGE, [this] { DrawPage(); }, {.typed = "BtnPage"}};
};

}  // namespace

void RegisterExchangeList(Ui& ui) { ui.AddClass<ExchangeList>(UI_EXCHANGE_LIST); }

}  // namespace perlan::client

// Where an item can be had. Each open source but a task leads there, closing the item screens on the way. The lesson
// list and the lottery screen bring the player back to the opener when they close.
#include <algorithm>

#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/dye/windows.h"
#include "client/item/item.h"
#include "client/item/ui/screens.h"
#include "client/item/windows.h"
#include "client/lottery/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/lottery/settings.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Opening collects the item's sources, marks each as open or locked, sorts them and fills a table
// with one row apiece. A row's button leads to `Go`, which opens the matching screen and closes
// the item screens in the order that the target allows. The opener's callback is only handed on,
// never called here.
constexpr int GUIDE_STEP_OF_DRAWS = 46;

enum Tag { TAG_DIVIDER = 1, TAG_TITLE, TAG_BUTTON, TAG_LOCK, TAG_LOCK_TEXT };

// `active` is worked out once on opening and isn't updated while the window stays open.
struct ShownSource {
  ItemSource source;
  bool active = false;
};

class ItemDetail final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ItemDetailArgs& args) {
    back_ = args.fnCallback;
    CloseOn("BtnClose");
    for (const ItemSource& source : game.Get<Item>().GetProvenance(args.nItemId)) {
      sources_.push_back({source, IsActive(source)});
    }
    // An open source with priority 5 comes before a locked one with priority 1. Within each group
    // the smaller number leads, and equal ones keep their given order.
    std::stable_sort(sources_.begin(), sources_.end(), [](const ShownSource& a, const ShownSource& b) {
      if (a.active != b.active) return a.active;
      return a.source.priority < b.source.priority;
    });
    list_.Fill(Count(sources_), [this](const Cell& cell, int index) { DrawRow(cell, index); });
  }

 private:
  bool IsActive(const ItemSource& source) const {
    switch (source.type) {
      case SourceType::Stage: {
        const GameSetting* stage = game.Get<CasualGame>().getGameSettings(source.id);
        // A stage without a setting counts as locked.
        return stage && core.Get<core::Me>().GetBaseAttrib().nLevel >= stage->req_lv;
      }
      case SourceType::Exchange:
      case SourceType::Divine:
        // The step itself isn't enough: 46 is still locked, 47 is open.
        return core.Get<core::Me>().GetGuideInfo() > GUIDE_STEP_OF_DRAWS;
      default:
        return true;
    }
  }

  void DrawRow(const Cell& cell, int index) {
    const ShownSource& row = sources_[index];
    // Drawn from the second row on, so three rows have two dividers.
    if (index > 0) cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_divide");
    if (!row.active) {
      cell.SetTextObj(TAG_TITLE, row.source.title, {.color = "#70654F"});
      cell.SetImageObj(TAG_LOCK, "image/ui/common/btn_corner_gray_lock_9sprite");
      cell.SetTextObj(TAG_LOCK_TEXT, "未开启", {.color = "#FFFFFF"});
      return;
    }
    cell.SetTextObj(TAG_TITLE, row.source.title, {.color = "#995617"});
    // A task has nowhere to lead, so its row ends with the title.
    if (row.source.type == SourceType::Task) return;
    cell.SetBtnObj(
        TAG_BUTTON,
        {.normal = "image/ui/common/btn_corner_pink_9sprite", .down = "image/ui/common/btn_corner_pink_hl_9sprite"},
        "获 取", [this, index] { Go(sources_[index].source); });
  }

  void CloseItemScreens(bool dyeing) {
    game.Get<Ui>().CloseWindow(UI_ITEM_DETAIL);
    game.Get<Ui>().CloseWindow(UI_ITEM);
    game.Get<Ui>().CloseWindow(UI_ITEM_MANUFACTURE);
    if (dyeing) game.Get<Ui>().CloseWindow(UI_RANSE);
  }

  void Go(const ItemSource& source) {
    // The starter edition gets the upgrade message instead, and the item screens stay open.
    if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("获取途径");
    Ui& ui = game.Get<Ui>();
    switch (source.type) {
      case SourceType::Stage:
        // The stage id and the callback go into the arguments while this window is still open.
        ui.OpenWindow(UI_CASUALGAME_LIST, {.tbStageIds = {source.id}, .fnCallback = back_});
        return CloseItemScreens(false);
      case SourceType::Exchange:
        ui.OpenWindow(UI_LUCKYCARD, {.nLotteryType = core::LOTTERY_TYPE_MONEY2, .fnCallback = back_});
        // Opened without a lottery type, the list falls back to `LOTTERY_TYPE_MONEY2`, the type
        // given to the lottery screen above.
        ui.OpenWindow(UI_EXCHANGE_LIST);
        return CloseItemScreens(false);
      case SourceType::Divine:
        ui.OpenWindow(UI_LUCKYCARD, {.nLotteryType = core::LOTTERY_TYPE_MONEY2, .fnCallback = back_});
        return CloseItemScreens(false);
      case SourceType::Split:
        // Must come before the opening: `UI_ITEM` is among the closed screens, and the other order
        // would shut the page just opened.
        CloseItemScreens(false);
        ui.OpenWindow(UI_ITEM, {.nPage = TAB_COSTUMEITEMS});
        return;
      case SourceType::RandomShop:
        CloseItemScreens(true);
        ui.OpenWindow(UI_RANDOM_SHOP);
        return;
      case SourceType::Dress:
        CloseItemScreens(true);
        game.Get<Scene>().LoadScene("competition_scene");
        return;
      case SourceType::Task:
        return;
    }
  }

  // Used only by the stage, exchange and divine routes; the others drop it.
  Callback back_;
  std::vector<ShownSource> sources_;
  Table list_ = Bind<Table>("TblList");
};

}  // namespace

void RegisterItemDetail(Ui& ui) { ui.AddClass<ItemDetail>(UI_ITEM_DETAIL); }

}  // namespace perlan::client

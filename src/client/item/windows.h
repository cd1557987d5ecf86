// The windows of the backpack and the item dialogs. The exchange dialog has a header of its own: exchange_window.h.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/number.h"
#include "client/ui/window_id.h"
#include "core/item/constants.h"

namespace perlan::client {

enum ItemTab { TAB_STUFFS = 1, TAB_DRAWINGS, TAB_COSTUMEITEMS, TAB_GARGEN_ITEM };

// In a pick mode the backpack shows only what suits the opener. These three hand an item over and stay open.
using ItemPicked = std::function<void(int itemId)>;

struct PickSaleTicket {
  core::MoneyType money_type = core::MONEY_TYPE_MONEY1;
  ItemPicked fnCallback;
};

struct PickCoupon {
  std::string event_type;
  core::MoneyType money_type = core::MONEY_TYPE_MONEY1;
  ItemPicked fnCallback;
};

struct PickTreeFertilizer {
  ItemPicked fnCallback;
};

// Without a tub these two are for the whole garden.
struct PickSeed {
  std::optional<int> tub;
};

struct PickGardenItem {
  std::optional<int> tub;
};

struct PickFlower {
  int nStarId = 0;
  Number nMyPoint = 0;
};

struct PickPuzzlePiece {
  int nAcId = 0;  // the jigsaw event
  int pos = 0;
  Callback fnCallback;  // lights the slot
};

using PickMode = std::variant<std::monostate, PickSaleTicket, PickCoupon, PickTreeFertilizer, PickSeed, PickGardenItem,
                              PickFlower, PickPuzzlePiece>;

struct ItemArgs {
  std::optional<int> nSelectedItem;
  std::optional<int> nMaterial;  // of the selected design map, whose detail is shown again
  std::optional<ItemTab> nPage;
  PickMode pick;
};

class ItemApi {
 public:
  virtual ~ItemApi() = default;
  virtual void RefreshCurSelItem() = 0;
};
inline constexpr WindowId<ItemArgs, ItemApi> UI_ITEM{"UI_ITEM"};

struct ItemDetailArgs {
  int nItemId = 0;
  Callback fnCallback;  // handed on to the screen that a source leads to, which runs it on closing
};
inline constexpr WindowId<ItemDetailArgs> UI_ITEM_DETAIL{"UI_ITEM_DETAIL"};

struct ManufactureArgs {
  int nNpcId = 0;
  std::optional<int> nSelectedItem;
  std::optional<int> nMaterial;
};
inline constexpr WindowId<ManufactureArgs> UI_ITEM_MANUFACTURE{"UI_ITEM_MANUFACTURE"};

struct ItemDialogArgs {
  int nItemId = 0;
  Callback fnCallback;  // after the purchase, the sale or the gift
};
inline constexpr WindowId<ItemDialogArgs> UI_ITEM_BUY{"UI_ITEM_BUY"};
inline constexpr WindowId<ItemDialogArgs> UI_ITEM_SELL{"UI_ITEM_SELL"};
inline constexpr WindowId<ItemDialogArgs> UI_ITEM_SEND{"UI_ITEM_SEND"};

struct ExchangeListArgs {
  std::optional<int> nLotteryType;  // the diamond lottery's when left out
};
inline constexpr WindowId<ExchangeListArgs> UI_EXCHANGE_LIST{"UI_EXCHANGE_LIST"};

}  // namespace perlan::client

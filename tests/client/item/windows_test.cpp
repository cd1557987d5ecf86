#include "client/item/windows.h"
#include "client/item/exchange_window.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The buy dialog of an item, for a player with the money of `save`.
WindowCase BuyRow(std::string state, Value save, int itemId) {
  return RowOpenedBy(UI_ITEM_BUY, std::move(state), [save = std::move(save), itemId](EveryWindow& test) {
    test.Login(save);
    test.game().ui.CloseOtherWindow();
    test.Open(UI_ITEM_BUY, {.nItemId = itemId});
  });
}

}  // namespace

WINDOW_ROWS(Item, Row(UI_ITEM), Row(UI_ITEM_DETAIL, {.nItemId = 1}), Row(UI_ITEM_MANUFACTURE, {.nNpcId = 3}),
            Row(UI_ITEM_SELL, {.nItemId = 1}), Row(UI_ITEM_BUY, {.nItemId = 1}), Row(UI_ITEM_SEND, {.nItemId = 1}),
            Row(UI_EXCHANGE_LIST),
            Row(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, 1}, .terms = Exchange<TYPE_ITEM_USE>{}}),
            BuyRow("NoMoney", NewSave(), 1), BuyRow("CashForTwo", NewSave(R"({"base": {"money1": 120}})"), 1),
            BuyRow("ForDiamonds", RichSave(), 2));

}  // namespace perlan::client

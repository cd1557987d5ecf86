#include "client/item/windows.h"
#include "client/item/exchange_window.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The buy dialog of an item, for a player with the money of `save`.
WindowCase BuyRow(std::string state, Value save, int itemId) {
  return RowOpenedBy(UI_ITEM_BUY, std::move(state), [save = std::move(save), itemId](EveryWindow& test) {
    test.Login(save);
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(UI_ITEM_BUY, {.nItemId = itemId});
  });
}

// Items of several kinds, some usable, some for sale.
constexpr char HOARD[] = R"({"item": {"inventory": [
  {"id": 602, "count": 3}, {"id": 1, "count": 12}, {"id": 5, "count": 10}, {"id": 21, "count": 40},
  {"id": 2, "count": 5}, {"id": 4, "count": 3}, {"id": 801, "count": 2}]}})";

// `id` opened for the player with the hoard.
template <class Args, class Api>
WindowCase HoardRow(WindowId<Args, Api> id, std::type_identity_t<Args> args = {}) {
  return RowOpenedBy(id, "Hoard", [id, args](EveryWindow& test) {
    test.Login(RichSave(HOARD));
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(id, args);
  });
}

}  // namespace

WINDOW_ROWS(Item, Row(UI_ITEM), Row(UI_ITEM_DETAIL, {.nItemId = 1}), Row(UI_ITEM_MANUFACTURE, {.nNpcId = 3}),
            Row(UI_ITEM_SELL, {.nItemId = 1}), Row(UI_ITEM_BUY, {.nItemId = 1}), Row(UI_ITEM_SEND, {.nItemId = 1}),
            Row(UI_EXCHANGE_LIST),
            Row(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, 1}, .terms = Exchange<TYPE_ITEM_USE>{}}),
            BuyRow("NoMoney", NewSave(), 1), BuyRow("CashForTwo", NewSave(R"({"base": {"money1": 120}})"), 1),
            BuyRow("ForDiamonds", RichSave(), 2), HoardRow(UI_ITEM), HoardRow(UI_ITEM_SELL, {.nItemId = 1}),
            HoardRow(UI_ITEM_SEND, {.nItemId = 1}));

}  // namespace perlan::client

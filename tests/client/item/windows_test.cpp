#include "client/item/windows.h"
#include "client/item/exchange_window.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Item, Row(UI_ITEM), Row(UI_ITEM_DETAIL, {.nItemId = 1}), Row(UI_ITEM_MANUFACTURE, {.nNpcId = 3}),
            Row(UI_ITEM_SELL, {.nItemId = 1}), Row(UI_ITEM_BUY, {.nItemId = 1}), Row(UI_ITEM_SEND, {.nItemId = 1}),
            Row(UI_EXCHANGE_LIST),
            Row(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, 1}, .terms = Exchange<TYPE_ITEM_USE>{}}));

}  // namespace perlan::client

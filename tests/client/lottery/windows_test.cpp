#include "client/lottery/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Lottery, Row(UI_LOTTERY_EXHIBITION),
            Row(UI_EXHIBITION_DETAIL, {.goods = {core::GoodsKind::Costume, 190009}}));

}  // namespace perlan::client

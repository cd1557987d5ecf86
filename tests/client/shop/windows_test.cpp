#include "client/shop/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Shop, Row(UI_SHOP), Row(UI_SHOP_ADVANCE));

}  // namespace perlan::client

#include "client/ibshop/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(IbShop, Row(UI_IBSHOP), Row(UI_IBSHOP_SP), Row(UI_CHARGE_ONE, {.nGoodsId = 900}), Row(UI_VIPTIPS),
            Row(UI_SCENE_EFFECT));

}  // namespace perlan::client

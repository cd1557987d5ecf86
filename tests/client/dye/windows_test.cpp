#include "client/dye/windows.h"
#include "core/shop/shop.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Dye, Row(UI_RANDOM_SHOP), Row(UI_RANSE, 222), Row(UI_RANSE_BAG), Row(UI_RANLIAO_VIM), Row(UI_RANLIAO_BAG),
            Row(UI_RANSE_TUJIAN), RowOpenedBy(UI_DYE_REWARD, [](EveryWindow& test) {
              test.Login();
              test.game().ui.CloseOtherWindow();
              test.game().ui.OpenWindow(UI_DYE_REWARD, *test.game().core.shop.GetIllutrateList(1));
            }));

}  // namespace perlan::client

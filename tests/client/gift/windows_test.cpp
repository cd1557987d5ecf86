#include "client/gift/windows.h"
#include "client/present/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Gift, Row(UI_GIFT, {.sAccount = "200001", .sName = "林小鹿"}),
            Row(UI_PRESENT, {.account = "200001", .name = "林小鹿"}));

}  // namespace perlan::client

#include "client/lbs/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Lbs, Row(UI_LBS), Row(UI_LBSDETAILINFO, {.sAccount = "20000001"}));

}  // namespace perlan::client

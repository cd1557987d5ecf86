#include "client/estimate/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Estimate, Row(UI_ORDERESTIMATE), Row(UI_ESTIMATE, {.tbReward = {.nStar = 3, .nMoney1 = 300, .nFame = 20}}));

}  // namespace perlan::client

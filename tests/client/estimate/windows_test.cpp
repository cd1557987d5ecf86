#include "client/estimate/windows.h"
#include "client/share/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Estimate, Row(UI_ORDERESTIMATE), Row(UI_ESTIMATE, {.tbReward = {.nStar = 3, .nMoney1 = 300, .nFame = 20}}),
            Row(UI_ESTIMATESHARE, {.tbNewsInfo = core::NewsRecord{.nType = core::NEWS_ESTIMATE, .nEstimateId = 1}}));

}  // namespace perlan::client

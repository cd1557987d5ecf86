#include "client/job/windows.h"
#include "client/job/job.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Job,
            Row(UI_JOBREADSCRIPT,
                {.sTopic = "校园题材", .sFirst = "第一句", .sSecond = "第二句", .fX = 0.26, .fY = 0.48}),
            RowOpenedBy(UI_ORDERJOB, [](EveryWindow& test) {
              test.Login(PastGuideSave());
              test.game().ui.CloseOtherWindow();
              test.game().ui.OpenWindow(UI_ORDERJOB, {.tbOrderList = test.game().job.GetOrderList()});
            }));

}  // namespace perlan::client

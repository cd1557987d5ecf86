#include "client/push_task/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(PushTask,
            Row(UI_PUSHTELDIALOG, {.tbDialogInfo = PushCallInfo{.tbOpening = {{"有几个通告", "说来听听", ""}},
                                                                .tbTasks = {{{"广告", "接", "不接"}, 77101}}}}),
            Row(UI_PUSHTASKINFO, {.nIndex = 2, .nType = core::TASK_PUSH_ESTIMATE}));

}  // namespace perlan::client

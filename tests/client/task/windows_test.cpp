#include "client/task/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Task,
            Row(UI_TELNOTIFY,
                {.nType = TELNOTIFY_TASK, .nNpcId = 7, .tbDialogInfo = std::vector<PhoneLine>{{"你好", "好"}}}),
            Row(UI_TELDIALOG, {.tbDialogInfo = {{"你好", "好"}, {"再见", "再见"}}}));

}  // namespace perlan::client

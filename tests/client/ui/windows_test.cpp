#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Ui, Row(UI_MSGBOX, {"提示", "%time", {.nTime = 1}}), Row(UI_WAITING), Row(UI_LESSONRULE, {"规则", {"一"}}),
            Row(UI_LOADING));

}  // namespace perlan::client

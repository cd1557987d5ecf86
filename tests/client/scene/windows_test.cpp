#include "client/scene/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Scene, Row(UI_CHAT, {.dialogue = {.message = "你好", .rows = {CancelRow("再见")}}, .restoreBubble = [] {}}),
            Row(UI_LOADINGFLIGHT, {.flight = {.origin = "bj_wangfujing", .destination = "sh_nanjing_road"}}),
            Row(UI_LOADINGRECALL, {.text = "带珀岚摆脱狗仔"}));

}  // namespace perlan::client

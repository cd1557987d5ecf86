/*
 * Lists the stock windows as rows for the window table: each window once with plain arguments,
 * then again in named states that its arguments alone bring about.
 */
#include "support/client/window_rows.h"

namespace perlan::client {

// A colour has one letter for each button its box shows: CO goes with the two of MB_OKCANCEL, OCC
// with the three of MB_YESNOCANCEL.
WINDOW_ROWS(
    Ui, Row(UI_MSGBOX, {"提示", "%time", {.nTime = 1}}), Row(UI_WAITING), Row(UI_LESSONRULE, {"规则", {"一"}}),
    Row(UI_LOADING),
    StateRow(UI_MSGBOX, "TwoButtonsWithClose",
             {"确认",
              "确认要预定这期拍摄吗？",
              {.nType = MB_OKCANCEL,
               .tbLabel = {"预约", ""},
               .bShowClose = true,
               .bNoSfx = true,
               .nGuideIndex = 1,
               .nBtnColor = BTN_COLOR_CO}}),
    StateRow(UI_MSGBOX, "YesNo", {"提示", "是否前往？", {.nType = MB_YESNO}}),
    StateRow(UI_MSGBOX, "ThreeButtons",
             {"提示", "请选择", {.nType = MB_YESNOCANCEL, .tbLabel = {"一", "二", "三"}, .nBtnColor = BTN_COLOR_OCC}}),
    StateRow(UI_MSGBOX, "AbortRetryIgnore", {"提示", "下载失败", {.nType = MB_ABORTRETRYIGNORE}}),
    StateRow(UI_WAITING, "WithText", {"正在连接服务器"}),
    StateRow(UI_LESSONRULE, "ThreeParagraphs", {"规则", {"第一条", "第二条规则较长，需要换行显示才能看完", "第三条"}}),
    StateRow(UI_LOADING, "Login", {.bLogin = true}));

}  // namespace perlan::client

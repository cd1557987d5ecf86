#include "client/guide/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Guide, Row(UI_GUIDEARROW, {.nLayerId = 2, .nRightOffset = 0.98}),
            Row(UI_GUIDECOVER, {.nFrameType = GUIDECOVER_RIGHT, .sTip = "点这里", .tbCutOut = {0.5, 0.5, 0.1, 0.1}}),
            Row(UI_GUIDECOVER2, {.nFrameType = GUIDECOVER_LEFTTOP, .sTip = "点哪里都行"}));

}  // namespace perlan::client

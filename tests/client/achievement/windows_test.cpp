#include "client/achievement/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Achievement, Row(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE, .nAchieveId = 2}),
            Row(UI_ACHIEVENOTIFY, {.nId = 10, .nPoint = 1, .nMaxPoint = 3}));

}  // namespace perlan::client

#include "client/star/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Star, Row(UI_STARCONTACT, {.nInvitable = 7, .fnBtnCallback = [](const StarContact&) { return true; }}),
            Row(UI_STARNOTIFY, {.tbStatus = {.nStarId = 1}}));

}  // namespace perlan::client

#include "client/share/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Share, Row(UI_SHARE), Row(UI_SHARE_PLATFORM),
            Row(UI_OTHERSHARE, {.nType = core::NEWS_DATE, .nStarId = 3, .sScene = "bj_restaurant"}),
            Row(UI_SHARE_EVENT, {.sPicture = "https://pictures.perlan.test/share_event.jpg", .bShowPlayer = true}),
            Row(UI_SHARE_EVENT2, {.sImage = "image/ui/share/share_event", .sShareContent = "一起来玩吧"}));

}  // namespace perlan::client

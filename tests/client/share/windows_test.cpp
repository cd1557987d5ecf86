#include "client/share/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Share, Row(UI_SHARE),
            // A new player without a penny: the decorations are locked by level, money and favour.
            RowOpenedBy(UI_SHARE, "NewPlayer",
                        [](EveryWindow& test) {
                          test.Login(NewSave());
                          test.Open(UI_SHARE);
                        }),
            Row(UI_SHARE_PLATFORM),
            Row(UI_OTHERSHARE, {.nType = core::NEWS_DATE, .nStarId = 3, .sScene = "bj_restaurant"}),
            // A job's news, with no star invited: the player stands alone.
            RowOpenedBy(UI_OTHERSHARE, "JobAlone",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Open(UI_OTHERSHARE, {.nType = core::NEWS_JOB, .nJobId = 1});
                        }),
            Row(UI_SHARE_EVENT, {.sPicture = "https://pictures.perlan.test/share_event.jpg", .bShowPlayer = true}),
            RowOpenedBy(UI_SHARE_EVENT, "WithoutPlayer",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Open(UI_SHARE_EVENT, {.sPicture = "https://pictures.perlan.test/share_event.jpg"});
                        }),
            Row(UI_SHARE_EVENT2, {.sImage = "image/ui/share/share_event", .sShareContent = "一起来玩吧"}));

}  // namespace perlan::client

#include "client/ladder/windows.h"
#include "core/player/zone_status.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Ladder, Row(UI_LEADERBOARD, 2),
            // With the location service off the screen says so over the list.
            RowOpenedBy(UI_LEADERBOARD, "LocationOff",
                        [](EveryWindow& test) {
                          test.host.phone.locationEnabled = false;
                          test.Login();
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_LEADERBOARD, 3);
                        }),
            // A merged zone has rewards of its own.
            RowOpenedBy(UI_LEADERBOARD, "MergedZone",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Receive(core::message::SERVER_STATUS, {.mix_zone = 1});
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_LEADERBOARD, 3);
                        }),
            // The starter edition stands the parent alone on the podium.
            RowOpenedBy(UI_LEADERBOARD, "StarterEdition", [](EveryWindow& test) {
              test.host.app.data.bStarterEdition = true;
              test.Login();
              test.game().Get<Ui>().CloseOtherWindow();
              test.Open(UI_LEADERBOARD, 2);
            }));

}  // namespace perlan::client

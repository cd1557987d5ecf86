#include "client/player/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Player, Row(UI_CHANGE_NAME, {.nSex = core::PLAYER_MALE}),
            // The free rename is used: the price of the next one shows.
            RowOpenedBy(UI_CHANGE_NAME, "Paid", [](EveryWindow& test) {
              test.Login(RichSave(R"({"rename": 1})"));
              test.game().Get<Ui>().CloseOtherWindow();
              test.game().Get<Ui>().OpenWindow(UI_CHANGE_NAME, {.nSex = core::PLAYER_FEMALE});
            }));

}  // namespace perlan::client

#include "client/garden/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Garden, Row(UI_GARDEN_ORDER), Row(UI_GARDEN_SHOP), Row(UI_GARDEN_CARE), Row(UI_GARDEN_LOG),
            Row(UI_GARDENCHAT, {.sAccount = "001001"}), Row(UI_GARDENWHISPER, {.sAccount = "200001"}),
            Row(UI_GARDEN_RANK, {.bLastDay = true}), Row(UI_GARDEN_STAR), Row(UI_GARDEN_EXCHANGE),
            Row(UI_GARDEN_STAR_RANK, {.tbStar = {.nStarId = 1, .sName = "顾言洲"}}),
            RowOpenedBy(UI_GARDEN_RANK, "ThisDay", [](EveryWindow& test) {
              test.Login();
              test.game().ui.CloseOtherWindow();
              test.Open(UI_GARDEN_RANK);
            }));

}  // namespace perlan::client

#include "client/garden/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Garden, Row(UI_GARDEN_ORDER), Row(UI_GARDEN_SHOP), Row(UI_GARDEN_CARE), Row(UI_GARDEN_LOG),
            Row(UI_GARDENCHAT, {.sAccount = "001001"}), Row(UI_GARDENWHISPER, {.sAccount = "200001"}));

}  // namespace perlan::client

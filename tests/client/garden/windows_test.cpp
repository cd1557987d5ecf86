#include "client/garden/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Garden, Row(UI_GARDEN_ORDER), Row(UI_GARDEN_SHOP));

}  // namespace perlan::client

#include "client/update/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Update, Row(UI_UPDATING), Row(UI_UPGRADE_CONFIRM));

}  // namespace perlan::client

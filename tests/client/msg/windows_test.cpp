#include "client/msg/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Mailbox, Row(UI_MSG));

}  // namespace perlan::client

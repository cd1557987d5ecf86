#include "client/pray/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Pray, Row(UI_PRAY));

}  // namespace perlan::client

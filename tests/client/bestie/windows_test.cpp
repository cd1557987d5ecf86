#include "client/bestie/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Bestie, Row(UI_BESTIE));

}  // namespace perlan::client

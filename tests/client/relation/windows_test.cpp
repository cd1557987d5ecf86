#include "client/relation/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Relation, Row(UI_FRIEND));

}  // namespace perlan::client

#include "client/ladder/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Ladder, Row(UI_LEADERBOARD, 2));

}  // namespace perlan::client

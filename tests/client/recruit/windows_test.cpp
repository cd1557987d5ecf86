#include "client/recruit/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Recruit, Row(UI_RECRUIT), Row(UI_RECRUIT_REWARD), Row(UI_RECRUITED));

}  // namespace perlan::client

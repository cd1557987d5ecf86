#include "client/dress/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Dress, Row(UI_DRESS_VOTE), Row(UI_DRESS_RECORD, 2), Row(UI_DRESS_RANK), Row(UI_DRESS_EXCHANGE));

}  // namespace perlan::client

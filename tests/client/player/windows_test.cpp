#include "client/player/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Player, Row(UI_CHANGE_NAME, {.nSex = core::PLAYER_MALE}));

}  // namespace perlan::client

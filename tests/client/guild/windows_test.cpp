#include "client/guild/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Guild, Row(UI_GUILD_CHANGENAME, {.nType = TYPE_GUILD, .bGuildRename = true}));

}  // namespace perlan::client

#include "client/guild/guild.h"

#include "client/game.h"
#include "client/guild/ui/screens.h"

namespace perlan::client {

void Guild::Register() { RegisterGuildChangeName(game.ui); }

}  // namespace perlan::client

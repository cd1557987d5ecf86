#include "client/present/present.h"

#include "client/game.h"
#include "client/present/ui/screens.h"

namespace perlan::client {

void Present::Register() { RegisterPresentScreens(game.ui); }

}  // namespace perlan::client

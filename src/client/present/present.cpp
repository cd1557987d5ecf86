#include "client/present/present.h"

#include "client/game.h"
#include "client/present/ui/screens.h"

namespace perlan::client {

void Present::Register() { RegisterPresentScreens(game.Get<Ui>()); }

}  // namespace perlan::client

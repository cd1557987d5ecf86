/*
 * Hands the class of the present window to the Ui when the group registers.
 */
#include "client/present/present.h"

#include "client/game.h"
#include "client/present/ui/screens.h"
#include "client/ui/ui.h"

namespace perlan::client {

void Present::Register() { RegisterPresentScreens(game.Get<Ui>()); }

}  // namespace perlan::client

/*
 * Hands one Ui to the dialogue and loading registrations in turn.
 */
#include "client/scene/ui/screens.h"

namespace perlan::client {

void RegisterSceneScreens(Ui& ui) {
  RegisterChatWindow(ui);
  RegisterLoadingWindows(ui);
}

}  // namespace perlan::client

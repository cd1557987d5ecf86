#include "client/guild/ui/screens.h"

namespace perlan::client {

void RegisterGuildFinder(Ui& ui);
void RegisterGuildHome(Ui& ui);

void RegisterGuildScreens(Ui& ui) {
  RegisterGuildFinder(ui);
  RegisterGuildHome(ui);
}

void RegisterGuildAdviserScreens(Ui&) {}

}  // namespace perlan::client

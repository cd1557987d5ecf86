#include "client/guild/ui/screens.h"

namespace perlan::client {

void RegisterGuildFinder(Ui& ui);
void RegisterGuildHome(Ui& ui);
void RegisterGuildManage(Ui& ui);
void RegisterGuildHall(Ui& ui);

void RegisterGuildScreens(Ui& ui) {
  RegisterGuildFinder(ui);
  RegisterGuildHome(ui);
  RegisterGuildManage(ui);
  RegisterGuildHall(ui);
}

void RegisterGuildAdviserScreens(Ui&) {}

}  // namespace perlan::client

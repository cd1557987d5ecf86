/*
 * Registers the academy's windows with the Ui in two separate groups, the main screens and the
 * adviser's, by calling one function per entry; those functions are declared here because
 * screens.h does not list them.
 */
#include "client/guild/ui/screens.h"

namespace perlan::client {

void RegisterGuildFinder(Ui& ui);
void RegisterGuildHome(Ui& ui);
void RegisterGuildManage(Ui& ui);
void RegisterGuildHall(Ui& ui);
void RegisterGuildView(Ui& ui);
void RegisterGuildWelfare(Ui& ui);
void RegisterGuildShop(Ui& ui);
void RegisterGuildAdviser(Ui& ui);
void RegisterGuildAdviserLists(Ui& ui);

void RegisterGuildScreens(Ui& ui) {
  RegisterGuildFinder(ui);
  RegisterGuildHome(ui);
  RegisterGuildManage(ui);
  RegisterGuildHall(ui);
  RegisterGuildView(ui);
  RegisterGuildWelfare(ui);
  RegisterGuildShop(ui);
}

void RegisterGuildAdviserScreens(Ui& ui) {
  RegisterGuildAdviser(ui);
  RegisterGuildAdviserLists(ui);
}

}  // namespace perlan::client

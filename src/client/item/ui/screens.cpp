/*
 * Passes one Ui to the registration function of each item screen in turn.
 */
#include "client/item/ui/screens.h"

namespace perlan::client {

void RegisterItemScreens(Ui& ui) {
  RegisterBackpack(ui);
  RegisterItemDetail(ui);
  RegisterItemManufacture(ui);
  RegisterItemExchange(ui);
  RegisterExchangeList(ui);
  RegisterItemCountDialogs(ui);
}

}  // namespace perlan::client

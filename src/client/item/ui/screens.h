// The classes of the backpack and of the item dialogs.
#pragma once

namespace perlan::client {

class Ui;

void RegisterItemScreens(Ui& ui);

void RegisterBackpack(Ui& ui);
void RegisterItemDetail(Ui& ui);
void RegisterItemManufacture(Ui& ui);
void RegisterItemExchange(Ui& ui);
void RegisterExchangeList(Ui& ui);
void RegisterItemCountDialogs(Ui& ui);

}  // namespace perlan::client

// The screens of the stars.
#pragma once

namespace perlan::client {

// Declares the functions that register star screens with a Ui; they take it by reference, so a
// forward declaration is enough.
class Ui;

void RegisterStarScreens(Ui& ui);
void RegisterStarContact(Ui& ui);
void RegisterStarNotify(Ui& ui);
void RegisterMessage(Ui& ui);
void RegisterMessageList(Ui& ui);
void RegisterStarLoveRecord(Ui& ui);
void RegisterStarItem(Ui& ui);
void RegisterStarLoveCostume(Ui& ui);
void RegisterStarAvatar(Ui& ui);

}  // namespace perlan::client

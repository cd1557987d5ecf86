// The screens of besties.
#pragma once

namespace perlan::client {

class Ui;

void RegisterBestieEntry(Ui& ui);
void RegisterBestieLog(Ui& ui);
void RegisterBestieShop(Ui& ui);
void RegisterBestiePhoto(Ui& ui);
void RegisterBestiePreview(Ui& ui);
void RegisterBestieMember(Ui& ui);
void RegisterBestiePhotoEdit(Ui& ui);
void RegisterBestiePhotoBg(Ui& ui);
void RegisterBestieView(Ui& ui);

// Runs the nine registrations on the same `ui`, in the order they are declared. A new bestie
// screen needs both its declaration above and its call here, or this function leaves it out.
inline void RegisterBestieScreens(Ui& ui) {
  RegisterBestieEntry(ui);
  RegisterBestieLog(ui);
  RegisterBestieShop(ui);
  RegisterBestiePhoto(ui);
  RegisterBestiePreview(ui);
  RegisterBestieMember(ui);
  RegisterBestiePhotoEdit(ui);
  RegisterBestiePhotoBg(ui);
  RegisterBestieView(ui);
}

}  // namespace perlan::client

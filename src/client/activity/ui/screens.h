// The screens of the event hub: the hub, the pager, the pages that show texts and pictures, the returning reward and
// full package pages, and the picture pop-ups.
#pragma once

namespace perlan::client {

class Ui;

void RegisterHub(Ui& ui);
void RegisterTextPages(Ui& ui);
void RegisterClaimPages(Ui& ui);
void RegisterEventImages(Ui& ui);

inline void RegisterActivityWindows(Ui& ui) {
  RegisterHub(ui);
  RegisterTextPages(ui);
  RegisterClaimPages(ui);
  RegisterEventImages(ui);
}

}  // namespace perlan::client

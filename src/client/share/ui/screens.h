// The share screens.
#pragma once

namespace perlan::client {

class Ui;

void RegisterSharePlatform(Ui& ui);
void RegisterShareStudio(Ui& ui);
void RegisterOtherShare(Ui& ui);
void RegisterShareEvent(Ui& ui);

// Runs the four registrations on one Ui; a new share screen needs its own call here or within one
// of them.
inline void RegisterShareScreens(Ui& ui) {
  RegisterSharePlatform(ui);
  RegisterShareStudio(ui);
  RegisterOtherShare(ui);
  RegisterShareEvent(ui);
}

}  // namespace perlan::client

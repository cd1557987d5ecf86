// The screens of besties.
#pragma once

namespace perlan::client {

class Ui;

void RegisterBestieEntry(Ui& ui);

inline void RegisterBestieScreens(Ui& ui) { RegisterBestieEntry(ui); }

}  // namespace perlan::client

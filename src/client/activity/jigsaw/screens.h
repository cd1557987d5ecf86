// The screens of the jigsaw events: the board and its reward list.
#pragma once

namespace perlan::client {

class Ui;

void RegisterJigsaw(Ui& ui);
void RegisterJigsawReward(Ui& ui);

inline void RegisterJigsawScreens(Ui& ui) {
  RegisterJigsaw(ui);
  RegisterJigsawReward(ui);
}

}  // namespace perlan::client

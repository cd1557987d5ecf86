// The screens of children.
#pragma once

namespace perlan::client {

class Ui;

void RegisterChangeBabyName(Ui& ui);
void RegisterStarLesson(Ui& ui);

inline void RegisterBabyScreens(Ui& ui) {
  RegisterChangeBabyName(ui);
  RegisterStarLesson(ui);
}

}  // namespace perlan::client

// The screens of children.
#pragma once

namespace perlan::client {

class Ui;

void RegisterChangeBabyName(Ui& ui);
void RegisterStarLesson(Ui& ui);
void RegisterBabyWardrobes(Ui& ui);

// A screen declared above but not called here is not registered by this function.
inline void RegisterBabyScreens(Ui& ui) {
  RegisterChangeBabyName(ui);
  RegisterStarLesson(ui);
  RegisterBabyWardrobes(ui);
}

}  // namespace perlan::client

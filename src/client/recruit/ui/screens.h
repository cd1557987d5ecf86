// The screens of recruitment.
#pragma once

namespace perlan::client {

// A forward declaration is enough here, because Ui is only passed on by reference.
class Ui;

void RegisterRecruitScreen(Ui& ui);
void RegisterRecruitReward(Ui& ui);
void RegisterRecruitSearch(Ui& ui);

inline void RegisterRecruitScreens(Ui& ui) {
  RegisterRecruitScreen(ui);
  RegisterRecruitReward(ui);
  RegisterRecruitSearch(ui);
}

}  // namespace perlan::client

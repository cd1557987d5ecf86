// The screens of the reward pop-ups, the monthly sign-in and the login reward.
#pragma once

namespace perlan::client {

class Ui;

void RegisterRecvReward(Ui& ui);
void RegisterBonus(Ui& ui);
void RegisterCompletionReward(Ui& ui);
void RegisterRewardShow(Ui& ui);
void RegisterDailySignin(Ui& ui);
void RegisterDailyReward(Ui& ui);

inline void RegisterRewardWindows(Ui& ui) {
  RegisterRecvReward(ui);
  RegisterBonus(ui);
  RegisterCompletionReward(ui);
  RegisterRewardShow(ui);
  RegisterDailySignin(ui);
  RegisterDailyReward(ui);
}

}  // namespace perlan::client

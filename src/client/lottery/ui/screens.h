// The screens of the lottery's prizes.
#pragma once

namespace perlan::client {

class Ui;

void RegisterLotteryExhibition(Ui& ui);
void RegisterExhibitionDetail(Ui& ui);

inline void RegisterLotteryScreens(Ui& ui) {
  RegisterLotteryExhibition(ui);
  RegisterExhibitionDetail(ui);
}

}  // namespace perlan::client

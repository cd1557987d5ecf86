// The screens of the draws, the lottery's prizes and the gift codes.
#pragma once

namespace perlan::client {

class Ui;

void RegisterLotteryExhibition(Ui& ui);
void RegisterExhibitionDetail(Ui& ui);
void RegisterCircleDraw(Ui& ui);
void RegisterCostLucky(Ui& ui);
void RegisterLuckyCat(Ui& ui);
void RegisterPresentCode(Ui& ui);
void RegisterLuckyCard(Ui& ui);

inline void RegisterLotteryScreens(Ui& ui) {
  RegisterLotteryExhibition(ui);
  RegisterExhibitionDetail(ui);
  RegisterCircleDraw(ui);
  RegisterCostLucky(ui);
  RegisterLuckyCat(ui);
  RegisterPresentCode(ui);
  RegisterLuckyCard(ui);
}

}  // namespace perlan::client

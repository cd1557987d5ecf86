/*
 * Hands the Ui to each mini-game screen's own registration function in turn, so a caller needs
 * only this one.
 */
#include "client/casual_game/ui/screens.h"

namespace perlan::client {

void RegisterCasualGameScreens(Ui& ui) {
  RegisterCasualGameFrame(ui);
  RegisterCasualGameList(ui);
  RegisterCasualGameResult(ui);
  RegisterMoveSlider(ui);
  RegisterGameQuestion(ui);
  RegisterGameFindByShadow(ui);
  RegisterGameFindByModel(ui);
  RegisterGameTickBubbles(ui);
}

}  // namespace perlan::client

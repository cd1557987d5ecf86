// The screens of the lessons' mini-games.
#pragma once

namespace perlan::client {

// The declaration is enough because the functions take Ui by reference.
class Ui;

// Calls the other functions declared here, so a caller needs none of them.
void RegisterCasualGameScreens(Ui& ui);
void RegisterCasualGameFrame(Ui& ui);
void RegisterCasualGameList(Ui& ui);
void RegisterCasualGameResult(Ui& ui);
void RegisterMoveSlider(Ui& ui);
void RegisterGameQuestion(Ui& ui);
void RegisterGameFindByShadow(Ui& ui);
void RegisterGameFindByModel(Ui& ui);
void RegisterGameTickBubbles(Ui& ui);

}  // namespace perlan::client

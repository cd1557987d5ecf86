// The garden's screens, each registered from its own file.
#pragma once

namespace perlan::client {

class Game;
class Ui;

void RegisterGardenOrder(Ui& ui);
void RegisterGardenShop(Ui& ui);
void RegisterGardenCare(Ui& ui);
void RegisterGardenLog(Ui& ui);
void RegisterGardenChat(Ui& ui);
void RegisterGardenWhisper(Ui& ui);
void RegisterGardenRank(Ui& ui);
void RegisterGardenStar(Ui& ui);
void RegisterGardenStarRank(Ui& ui);
void RegisterGardenExchange(Ui& ui);
void RegisterOthersGarden(Game& game);

// All of them, with the visited garden's scene.
void RegisterGardenScreens(Game& game);

}  // namespace perlan::client

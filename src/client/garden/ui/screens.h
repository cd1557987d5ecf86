// The garden's screens, each registered from its own file.
#pragma once

namespace perlan::client {

class Game;
class Ui;

void RegisterGardenOrder(Ui& ui);
void RegisterGardenShop(Ui& ui);

// All of them, with the visited garden's scene.
void RegisterGardenScreens(Game& game);

}  // namespace perlan::client

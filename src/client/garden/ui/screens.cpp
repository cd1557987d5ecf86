#include "client/garden/ui/screens.h"

#include "client/game.h"

namespace perlan::client {

void RegisterGardenScreens(Game& game) {
  RegisterGardenOrder(game.ui);
  RegisterGardenShop(game.ui);
  RegisterGardenCare(game.ui);
  RegisterGardenLog(game.ui);
  RegisterGardenChat(game.ui);
  RegisterGardenWhisper(game.ui);
  RegisterOthersGarden(game);
}

}  // namespace perlan::client

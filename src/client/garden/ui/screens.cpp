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
  RegisterGardenRank(game.ui);
  RegisterGardenStar(game.ui);
  RegisterGardenStarRank(game.ui);
  RegisterGardenExchange(game.ui);
  RegisterOthersGarden(game);
}

}  // namespace perlan::client

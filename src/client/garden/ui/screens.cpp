/*
 * Registers the garden's windows in one call, each through its own function; RegisterOthersGarden
 * alone takes the whole Game, the others just its Ui.
 */
#include "client/garden/ui/screens.h"

#include "client/game.h"
#include "client/ui/ui.h"

namespace perlan::client {

void RegisterGardenScreens(Game& game) {
  RegisterGardenOrder(game.Get<Ui>());
  RegisterGardenShop(game.Get<Ui>());
  RegisterGardenCare(game.Get<Ui>());
  RegisterGardenLog(game.Get<Ui>());
  RegisterGardenChat(game.Get<Ui>());
  RegisterGardenWhisper(game.Get<Ui>());
  RegisterGardenRank(game.Get<Ui>());
  RegisterGardenStar(game.Get<Ui>());
  RegisterGardenStarRank(game.Get<Ui>());
  RegisterGardenExchange(game.Get<Ui>());
  RegisterOthersGarden(game);
}

}  // namespace perlan::client

#include "client/garden/ui/screens.h"

#include "client/game.h"

namespace perlan::client {

void RegisterGardenScreens(Game& game) {
  RegisterGardenOrder(game.ui);
  RegisterGardenShop(game.ui);
}

}  // namespace perlan::client

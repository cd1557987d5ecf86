#include "client/lottery/lottery.h"

#include "client/game.h"
#include "client/lottery/ui/screens.h"
#include "client/ui/ui.h"

namespace perlan::client {

void Lottery::Register() { RegisterLotteryScreens(game.ui); }

}  // namespace perlan::client

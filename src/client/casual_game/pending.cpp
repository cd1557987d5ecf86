/*
 * Defines a stage lookup that ignores its argument and returns null.
 */
#include "client/casual_game/casual_game.h"

namespace perlan::client {

const StageGame* CasualGame::getGameSettings(int) const { return nullptr; }

}  // namespace perlan::client

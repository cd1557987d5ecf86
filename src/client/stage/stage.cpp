#include "client/stage/stage.h"

#include "client/casual_game/casual_game.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "core/stage/protocol.h"

namespace perlan::client {

// The mini-game driver is no group of the login orders: it leaves with the stages.
void Stage::OnLeaveGame() { game.Get<CasualGame>().OnLeaveGame(); }

bool Stage::EnterStage(int nStageId) { return game.Get<Client>().PostSync(core::action::ENTER_STAGE, nStageId); }

bool Stage::LeaveStage(bool bQuick, Number nScore, int nTipNum) {
  return game.Get<Client>().PostSync(core::action::LEAVE_STAGE, {.quick = bQuick, .score = nScore, .tip = nTipNum},
                                     Send::Now);
}

bool Stage::QuitStage(int nTipNum) { return game.Get<Client>().PostSync(core::action::QUIT_STAGE, nTipNum); }

}  // namespace perlan::client

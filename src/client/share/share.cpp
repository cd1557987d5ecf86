#include "client/share/share.h"

#include "client/game.h"
#include "client/runtime/client.h"
#include "core/share/protocol.h"

namespace perlan::client {

bool Share::ShareDailyReward(core::ShareKind kind) {
  return game.client.PostSync(core::action::SHARE_DAILY_REWARD, kind);
}

}  // namespace perlan::client

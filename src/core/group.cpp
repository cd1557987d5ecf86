/*
 * Both overloads ask Me for the current player at every call, so nothing is cached here between
 * players.
 */
#include "core/group.h"

#include "core/core.h"
#include "core/me/me.h"

namespace perlan::core {

PlayerInfo& CorePart::player() { return Require(core().Get<Me>().GetPlayer(), "no player is current"); }

const PlayerInfo& CorePart::player() const { return Require(core().Get<Me>().GetPlayer(), "no player is current"); }

}  // namespace perlan::core

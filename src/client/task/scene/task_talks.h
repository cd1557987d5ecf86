// The talks that tasks hold through an NPC: those of running tasks, and the offers of new ones.
#pragma once

#include "client/group.h"
#include "client/npc/dialogue.h"

namespace perlan::client {

// Without rows when no task waits at that NPC. An NPC with no dialogue of its own keeps no bubble afterwards.
Dialogue GatherTaskTalks(Game& game, int npcId, bool hasOwnDialogue);

}  // namespace perlan::client

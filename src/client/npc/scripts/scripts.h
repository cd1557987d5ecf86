// The NPC scripts, by the class names that the NPC settings give.
#pragma once

namespace perlan::client {

class Npc;

void RegisterGuardScripts(Npc& npc);
void RegisterHostScripts(Npc& npc);

}  // namespace perlan::client

// The NPC scripts, by the class names that the NPC settings give.
#pragma once

namespace perlan::client {

class Npc;

void RegisterGuardScripts(Npc& npc);
void RegisterHostScripts(Npc& npc);

// Makes every NPC script the class of the NPCs that name it.
void RegisterNpcScripts(Npc& npc);

}  // namespace perlan::client

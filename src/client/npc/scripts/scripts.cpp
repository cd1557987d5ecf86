/*
 * Registers the guard and host scripts through one common entry point.
 */
#include "client/npc/scripts/scripts.h"

namespace perlan::client {

void RegisterNpcScripts(Npc& npc) {
  RegisterGuardScripts(npc);
  RegisterHostScripts(npc);
}

}  // namespace perlan::client

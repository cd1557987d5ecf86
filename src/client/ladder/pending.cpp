/*
 * Does nothing: registers no handler, refuses each query and has no list to give.
 */
#include "client/ladder/ladder.h"

namespace perlan::client {

void Ladder::Register() {}
void Ladder::OnEnterGame() {}
bool Ladder::QueryLadder(core::LadderId) { return false; }
const std::vector<core::LadderEntry>* Ladder::GetLadderInfo(core::LadderId) const { return nullptr; }

}  // namespace perlan::client

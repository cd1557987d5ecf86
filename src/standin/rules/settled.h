// What a load drops by design from a save that the game wrote in full, so that a check of a save's round trip can
// tell a lost record from one that ran out.
#pragma once

#include "base/value.h"
#include "common/time.h"

namespace perlan::core {
class Core;
}

namespace perlan::standin {

// What a load at `now` drops by design from a save that holds it in full: the friend requests of an earlier day and
// the money history's days that are 15 or more days old, a back reward past its last day. The rest of the save must
// come back as it was.
Value WithoutWhatALoadDrops(const core::Core& core, Value save, TimeStamp now);

}  // namespace perlan::standin

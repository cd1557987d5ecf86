// The player's intimacy with NPCs. Old saves hold it; nothing changes or saves it any more.
#pragma once

#include <map>

#include "base/number.h"

namespace perlan::core {

struct NpcRelation {
  int nLevel = 1;
  Number nCurIntimate = 0;
  Number nMaxIntimate = 0;
};

struct NpcState {
  std::map<int, NpcRelation> tbNpcRelation;
};

}  // namespace perlan::core

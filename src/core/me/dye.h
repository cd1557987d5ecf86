// The current player's vim, the energy of the dye workshop, and what dyeing has used up.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeDye : public Rules<MeDye, CorePart> {
 public:
  using Rules::Rules;

  int GetVim(TimeStamp now) const;
  bool UseVim(TimeStamp now, int amount);
  // A forced grant stores what passes the cap, though the reading stays capped.
  void AddVim(TimeStamp now, int amount, bool forced = false);

  bool IsDyeUsedCostume(int costumeId) const;
};

}  // namespace perlan::core

// The player's record of achievements.
#pragma once

#include <array>
#include <map>

#include "base/number.h"
#include "core/achievement/constants.h"

namespace perlan::core {

struct AchievementRecord {
  int nId = 0;
  Number nPoint = 0;
  int nLevel = 1;        // the one that the next claim pays
  Number nMaxPoint = 0;  // that level's target; never saved
  bool bDone = false;    // the last level is claimed

  bool IsClaimable() const { return !bDone && nPoint >= nMaxPoint; }

  void Describe(auto& io) {
    io.Required("id", nId);
    io.Optional("point", nPoint);
    io.Optional("level", nLevel);
    io.Flag("done", bDone);
  }
};

struct AchievementState {
  std::map<int, AchievementRecord> tbAchievement;

  // A running count over the start of the costume list, so that a new costume does not make it all be counted again.
  std::array<int, ACHIEVE_PARTY + 1> costumeCounts{};  // by achievement class
  size_t costumesCounted = 0;
};

}  // namespace perlan::core

// The player's record of pets.
#pragma once

#include <map>
#include <optional>

#include "base/time_stamp.h"

namespace perlan::core {

struct PetInfo {
  int nPetId = 0;
  bool bBring = false;              // follows the player
  int nFavor = 0;                   // 0 until it is first fed
  int nKeep = 0;                    // care rewards left
  std::optional<TimeStamp> tbTime;  // the start of the last interval rewarded since the feeding
  std::optional<TimeStamp> tbFeedTime;

  void Describe(auto& io) {
    io.Required("id", nPetId);
    io.Flag("bring", bBring);
    io.Sparse("favor", nFavor);
    io.Sparse("keep", nKeep);
    io.Optional("time", tbTime);
    io.Optional("feed_time", tbFeedTime);
  }
};

struct PetState {
  std::map<int, PetInfo> tbPetInfo;
};

}  // namespace perlan::core

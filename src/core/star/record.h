// The player's record of stars, favour and marriage.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "core/shared/busy_flag.h"

namespace perlan::core {

// The player's relation with one datable star.
struct StarStatus {
  int nStarId = 0;
  bool bLocked = false;  // not a contact yet, though favour may gather
  Number nFavor = 0;     // within the level
  int nFavorLevel = 1;
  Number nMaxFavor = 0;  // follows from the level; 0 at the top
  TimeStamp tbActiveTime;
  TimeStamp tbCheck;  // the hourly decay counts from here
  bool bMarried = false;
  std::optional<TimeStamp> tbCareTime;
  std::vector<int> tbWearing;
};

// A wedding at the third wedding place, under way or held. Other players see it.
struct WeddingProvenceInfo {
  std::optional<int> nStarId;
  bool bCandy = false;  // taken
  bool bPhotoFrame = false;
  std::optional<std::vector<int>> tbPlayerCostume;  // as worn at the marriage
  std::optional<std::vector<int>> tbStarCostume;

  bool operator==(const WeddingProvenceInfo&) const = default;

  void Describe(auto& io) {
    io.Optional("star_id", nStarId);
    io.Flag("candy", bCandy);
    io.Flag("photo_frame", bPhotoFrame);
    io.Optional("player_costume", tbPlayerCostume);
    io.Optional("star_costume", tbStarCostume);
  }
};

struct StarState {
  std::map<int, StarStatus> tbStarStatus;
  std::vector<int> tbStarCostumeList;  // in the order gained
  std::set<int> tbStarCostumeTable;
  std::map<int, TextMap<int>> tbSendCandyList;  // by item, how many each friend was given
  WeddingProvenceInfo tbtWeddingProvence;

  // Never saved.
  BusyFlag bCareStarStatus;
  std::vector<int> tbTroubleLostCostume;  // given as compensation since the login
};

}  // namespace perlan::core

// The player's record of costumes and outfits.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/avatar/constants.h"

namespace perlan::core {

// A saved outfit.
struct CostumeSet {
  std::optional<std::string> sName;
  WornList tbCostume;

  void Describe(auto& io) {
    io.Optional("name", sName);
    io.Optional("costume", tbCostume);
  }
};

struct AvatarState {
  std::vector<int> tbCostumeList;  // in the order obtained; what dyeing used up stays listed
  WornList tbWearing;
  std::map<int, CostumeStatus> tbCostumeStatus;
  std::set<int> tbLikeCostumeList;
  std::vector<CostumeSet> tbCostumeSet;
  std::map<int, CostumeSet> tbCostumeSpecialSet;  // by special suit
  WornList tbLastWearing;                         // the last outfit without a special suit's piece
  int nBuyCostumeSet = 0;

  // False for a costume that has a status already.
  bool Hold(int costumeId) {
    if (!tbCostumeStatus.emplace(costumeId, AVATAR_COSTUME_HOLD).second) return false;
    tbCostumeList.push_back(costumeId);
    return true;
  }

  void PutOn(WornList outfit) {
    for (const int id : tbWearing) tbCostumeStatus[id] = AVATAR_COSTUME_HOLD;
    for (const int id : outfit) tbCostumeStatus[id] = AVATAR_COSTUME_WEAR;
    tbWearing = std::move(outfit);
  }
};

}  // namespace perlan::core

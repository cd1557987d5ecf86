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
};

}  // namespace perlan::core

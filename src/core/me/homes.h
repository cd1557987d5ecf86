// The current player's homes and pets.
#pragma once

#include <map>
#include <vector>

#include "core/group.h"

namespace perlan::core {

struct HomeInfo;
struct PetInfo;

class MeHomes : public Rules<MeHomes, CorePart> {
 public:
  using Rules::Rules;

  const std::map<int, HomeInfo>& GetHomeInfo() const;
  const HomeInfo* GetHomeInfo(int homeId) const;
  void SetHomeInfo(int homeId, const HomeInfo& home);
  // The besties' shared home goes with the relation.
  void RemoveHomeInfo(int homeId);
  // For picked-up decoration points.
  void AddDecorate(int homeId, Number points);

  const PetInfo* GetPetInfo(int petId) const;
  std::vector<int> GetOwnPetList() const;
  // The first pet that follows the player.
  const PetInfo* GetBringPet() const;
  // A pet that starts to follow takes the place of a following star.
  void SetPetInfo(int petId, const PetInfo& pet);
};

}  // namespace perlan::core

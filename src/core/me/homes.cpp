/*
 * Reads and changes the current player's homes and pets directly in their records. Two changes
 * reach further: decoration points report to the achievements, and a pet that starts or stops
 * following touches the public data and perhaps the garden's star.
 */
#include "core/me/homes.h"

#include "core/achievement/constants.h"
#include "core/garden/record.h"
#include "core/home/home.h"
#include "core/pet/record.h"
#include "core/rules.h"

namespace perlan::core {

const std::map<int, HomeInfo>& MeHomes::GetHomeInfo() const { return player().home->tbHomeInfo; }

const HomeInfo* MeHomes::GetHomeInfo(int homeId) const { return Find(GetHomeInfo(), homeId); }

void MeHomes::SetHomeInfo(int homeId, const HomeInfo& home) { player().home->tbHomeInfo[homeId] = home; }

void MeHomes::RemoveHomeInfo(int homeId) { player().home->tbHomeInfo.erase(homeId); }

void MeHomes::AddDecorate(int homeId, Number points) {
  // The shared home may have gone while its points lay on the ground.
  HomeInfo* home = Find(player().home->tbHomeInfo, homeId);
  if (!home) return;
  // Added before the level is asked for, so that the achievement can count a level that these
  // points bring.
  home->nDecorate += points;
  core().Get<Me>().AddAchieve(ACHIEVE_DECORATE, homeId, core().Get<Home>().GetDecoration(homeId).level);
}

const PetInfo* MeHomes::GetPetInfo(int petId) const { return Find(player().pet->tbPetInfo, petId); }

std::vector<int> MeHomes::GetOwnPetList() const { return Keys(player().pet->tbPetInfo); }

const PetInfo* MeHomes::GetBringPet() const {
  for (const auto& [id, pet] : player().pet->tbPetInfo) {
    if (pet.bBring) return &pet;
  }
  return nullptr;
}

void MeHomes::SetPetInfo(int petId, const PetInfo& pet) {
  // The old flag has to be taken as the record is overwritten, since only a change of it matters
  // below. Other pets keep their own flags.
  const bool followed = std::exchange(player().pet->tbPetInfo[petId], pet).bBring;
  if (followed == pet.bBring) return;
  if (pet.bBring) player().garden->tbGardenInfo.tbFollowStar.reset();
  core().Get<Me>().SetUpdatePublic();
}

}  // namespace perlan::core

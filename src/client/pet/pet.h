// Pets.
#pragma once

#include <functional>

#include "client/group.h"

namespace perlan::client {

class Pet final : public Group {
 public:
  using Group::Group;

  bool OwnPet(int petId);
  bool FeedPet(int petId, int foodId);
  bool CarePet(int petId);
  bool BringPet(int petId, bool bring, std::function<void()> done = {});
  // The butler's services, for every pet at once.
  void CareAllPets();
  void FeedAllPets(int foodLevel);
};

}  // namespace perlan::client

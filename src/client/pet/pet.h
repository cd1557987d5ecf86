// Pets on the client: owning, feeding, caring for and taking along one pet, and the butler's services for all of them,
// with their choice of payment.
#pragma once

#include <functional>
#include <string>

#include "client/group.h"

namespace perlan::client {

class Pet final : public Group {
 public:
  static constexpr int SLOT = 24;
  using Group::Group;

  void Register() override;

  bool OwnPet(int petId);
  bool FeedPet(int petId, int foodId);
  // Drops the rewards at the pet's home place.
  bool CarePet(int petId);
  // Sending it back gives the rule's answer; taking it along may first ask, and gives false.
  bool BringPet(int petId, bool bring, std::function<void()> done = {});
  // The butler's services, for every pet at once.
  void CareAllPets();
  void CareAllPetsByQuickCard(const std::string& cardName, int quickType);
  void CareAllPetsByMoney2();
  void FeedAllPets(int foodLevel);
  void FeedAllPetsByQuickCard(const std::string& cardName, int quickType, int foodLevel, const std::string& foodName);
  void FeedAllPetsByMoney2(int foodLevel, const std::string& foodName);

 private:
  // Addressing a pet in a scene: adopting it, feeding it, taking it along or letting it rest.
  void DisplayPetDialog(int petId);
  // The butler's own card first, else the common one; without either, the diamonds.
  void ChoosePayment(const std::string& title, std::function<void(const std::string&, int)> byCard,
                     std::function<void()> byMoney2);
};

}  // namespace perlan::client

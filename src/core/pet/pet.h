// The rules of pets. A feeding gives a pet some care rewards, one for each interval begun since; when they are used up
// it gets hungry again. The butler feeds, or cares for, all pets at once.
#pragma once

#include <span>

#include "core/group.h"
#include "core/pet/protocol.h"
#include "core/pet/record.h"
#include "core/pet/settings.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct CarePetsReward {
  int pet_count = 0;
  Number recover_fame = 0;
  Number recover_engrey = 0;
};

struct FeedPetsCost {
  int pet_count = 0;
  Number price1 = 0;
  Number price2 = 0;
};

class Pet final : public Rules<Pet> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 15;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, PetSetting>& GetPetSettings() const { return settings_.pets; }
  const PetSetting* GetPetSetting(int petId) const;
  const PetFoodSetting* GetPetFoodSetting(int foodId) const;
  std::span<const int> GetSceneBirthPetList(std::string_view scene) const;
  std::span<const int> GetSceneHomePetList(std::string_view scene) const;

  // Ask for hunger first: a pet that was never fed has no care clock either.
  bool IsPetHungry(int petId, TimeStamp now) const;
  bool CanPetCare(int petId, TimeStamp now) const;
  // How many rewards a care would pay now.
  int CountCareRewards(int petId, TimeStamp now) const;

  // What the butler would collect, and what the foods of one level for all hungry pets would cost.
  CarePetsReward CountCarePetsReward(TimeStamp now) const;
  FeedPetsCost CountFeedPetCost(TimeStamp now, int foodLevel) const;
  // The butler's fee in diamonds, for a player without a quick card.
  static Number GetButlerCareFee(int petCount);
  static Number GetButlerFeedFee(int petCount);

 private:
  struct ButlerBill {
    Spent spent;
    std::optional<int> card;
  };

  bool c2sOwnPet(TimeStamp now, int petId);
  bool c2sFeedPet(TimeStamp now, const PetMeal& meal);
  bool c2sBringPet(const PetCompany& company);
  bool c2sCarePet(TimeStamp now, int petId);
  bool c2sCareAllPets(TimeStamp now, int quickType);
  bool c2sFeedAllPets(TimeStamp now, const ButlerMeal& meal);

  // Null unless the player owns it and the settings list it.
  const PetInfo* FindPet(int petId) const;
  bool IsIntervalOver(const PetInfo& pet, TimeStamp now) const;
  void Feed(const PetMeal& meal, TimeStamp now);
  std::vector<int> ListPetsToCare(TimeStamp now) const;
  std::vector<PetMeal> ListMeals(TimeStamp now, int foodLevel) const;
  std::optional<ButlerBill> PayButler(int quickType, Number fee, const FeedPetsCost& foods, TimeStamp now);

  PetSettings settings_;
};

}  // namespace perlan::core

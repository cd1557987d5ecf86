/*
 * Handles buying, feeding, caring for and bringing along single pets, and tells whether a pet is
 * hungry and what a care would pay. Nothing here runs on a timer: the answers are worked out from
 * the pet's two stored times, its counters and the time passed in. A feeding adds to nKeep and
 * drops tbTime; a care takes rewards from nKeep and moves tbTime forward. Buying and feeding check
 * their conditions first, then take the money, then change the pet.
 */
#include "core/pet/pet.h"

#include "core/achievement/constants.h"
#include "core/activity/duty.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// The span points into the settings, so it holds only until Init loads them again.
std::span<const int> PetsOf(const TextMap<std::vector<int>>& byScene, std::string_view scene) {
  const std::vector<int>* pets = Find(byScene, scene);
  return pets ? *pets : std::span<const int>();
}

// What cost nothing is not logged.
void LogPurchase(const Core& core, std::string_view event, Record entry, const Spent& spent) {
  if (spent == Spent{}) return;
  entry.Merge({{"money1", spent.money1}, {"money2", spent.money2}, {"money3", spent.money3}});
  core.RecordLog(event, std::move(entry));
}

}  // namespace

void Pet::Register(Sync& sync) {
  sync.Add(action::OWN_PET, this, &Pet::c2sOwnPet);
  sync.Add(action::FEED_PET, this, &Pet::c2sFeedPet);
  sync.Add(action::CARE_PET, this, &Pet::c2sCarePet);
  sync.Add(action::BRING_PET, this, &Pet::c2sBringPet);
  sync.Add(action::FEED_ALL_PETS, this, &Pet::c2sFeedAllPets);
  sync.Add(action::CARE_ALL_PETS, this, &Pet::c2sCareAllPets);
}

void Pet::Init() { settings_ = PetSettings::Load(core()); }

void Pet::OnLoad(const Saved& saved) {
  // Pets that have left the settings are kept and saved again; FindPet hides them from the rules.
  for (const PetInfo& pet : saved.ReadOrEmpty<std::vector<PetInfo>>()) player().pet->tbPetInfo[pet.nPetId] = pet;
}

Value Pet::OnSave(std::optional<TimeStamp>) const {
  List pets;
  for (const auto& [id, pet] : player().pet->tbPetInfo) pets.push_back(Encode(pet));
  return pets.empty() ? Value() : Value(std::move(pets));
}

const PetSetting* Pet::GetPetSetting(int petId) const { return Find(settings_.pets, petId); }

const PetFoodSetting* Pet::GetPetFoodSetting(int foodId) const { return Find(settings_.foods, foodId); }

std::span<const int> Pet::GetSceneBirthPetList(std::string_view scene) const {
  return PetsOf(settings_.byBirthScene, scene);
}

std::span<const int> Pet::GetSceneHomePetList(std::string_view scene) const {
  return PetsOf(settings_.byHomeScene, scene);
}

const PetInfo* Pet::FindPet(int petId) const {
  return GetPetSetting(petId) ? core().Get<Me>().GetPetInfo(petId) : nullptr;
}

// The pet must come from FindPet, as its settings are used without a test. At exactly one interval
// the answer is still false.
bool Pet::IsIntervalOver(const PetInfo& pet, TimeStamp now) const {
  return pet.tbTime && Time::CalcTimeStampDiff(now, *pet.tbTime) > GetPetSetting(pet.nPetId)->recover_interval;
}

bool Pet::IsPetHungry(int petId, TimeStamp now) const {
  const PetInfo* pet = FindPet(petId);
  // A pet with no rewards left still waits out the interval of its last one before it is hungry.
  return pet && (pet->nFavor == 0 || (pet->nKeep == 0 && IsIntervalOver(*pet, now)));
}

bool Pet::CanPetCare(int petId, TimeStamp now) const {
  const PetInfo* pet = FindPet(petId);
  return pet && (!pet->tbTime || (pet->nKeep > 0 && IsIntervalOver(*pet, now)));
}

int Pet::CountCareRewards(int petId, TimeStamp now) const {
  const PetInfo* pet = FindPet(petId);
  if (!pet) return 0;
  const auto intervalsSince = [&](TimeStamp start) {
    return Time::CalcTimeStampDiff(now, start) / GetPetSetting(petId)->recover_interval;
  };
  // With an interval of 100, a pet fed at 0 and not yet cared for has three rewards due at 250, as
  // the third interval has begun. After a care, only whole intervals since tbTime count.
  const int due = pet->tbTime       ? FloorToInt(intervalsSince(*pet->tbTime))
                  : pet->tbFeedTime ? CeilToInt(intervalsSince(*pet->tbFeedTime))
                                    : 1;
  // Limits the count to the rewards left, and to 0 if the time passed in lies before the stored
  // one.
  return std::max(0, std::min(due, pet->nKeep));
}

bool Pet::c2sOwnPet(TimeStamp now, int petId) {
  Me& me = core().Get<Me>();
  const PetSetting* pet = GetPetSetting(petId);
  if (!pet || me.GetPetInfo(petId) || me.GetBaseAttrib().nRank < pet->req_rank) return false;
  if (pet->req_home && !me.GetHomeInfo(*pet->req_home)) return false;
  const std::optional<Spent> spent = me.CostMoney(pet->price1, pet->price2, now);
  if (!spent) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  me.DropReward(PLAYER_DROP_FAME, pet->fame);
  // Only the id is set, so nFavor is 0 and the new pet is hungry at once.
  me.SetPetInfo(petId, {.nPetId = petId});
  LogPurchase(core(), "buy_pet", {{"pet", petId}}, *spent);
  me.AddAchieve(ACHIEVE_PET);
  return true;
}

bool Pet::c2sFeedPet(TimeStamp now, const PetMeal& meal) {
  const PetFoodSetting* food = GetPetFoodSetting(meal.food);
  if (!FindPet(meal.pet) || !food) return false;
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(food->price1, food->price2, now);
  if (!spent) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  Feed(meal, now);
  core().Get<Me>().AddDailyActive(now, DAILY_TYPE_FEED_PET, 1);
  LogPurchase(core(), "feed_pet", {{"food", meal.food}, {"pet", meal.pet}}, *spent);
  return true;
}

void Pet::Feed(const PetMeal& meal, TimeStamp now) {
  const int rewards = GetPetFoodSetting(meal.food)->keep_times;
  PetInfo& pet = player().pet->tbPetInfo.at(meal.pet);
  pet.nKeep += rewards;
  pet.nFavor += rewards;
  // Without this, the next care would count from the last reward instead of from this feeding.
  pet.tbTime.reset();
  pet.tbFeedTime = now;
}

bool Pet::c2sCarePet(TimeStamp now, int petId) {
  const int rewards = CountCareRewards(petId, now);
  if (rewards == 0) return false;
  // A count above 0 means that FindPet found the pet, so it is owned and has settings.
  const PetSetting& setting = *GetPetSetting(petId);
  PetInfo& pet = player().pet->tbPetInfo.at(petId);

  const auto later = [&](TimeStamp start, int intervals) {
    return Time::AddTime(start, {.seconds = intervals * setting.recover_interval});
  };
  // For the pet fed at 0 with an interval of 100, three rewards at 250 set tbTime to 200, not 250.
  // The 50 already run count towards the next reward, due at 300.
  pet.tbTime = pet.tbTime ? later(*pet.tbTime, rewards) : later(pet.tbFeedTime.value_or(now), rewards - 1);
  pet.nKeep -= rewards;
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, setting.recover_fame * rewards);
  core().Get<Me>().DropReward(PLAYER_DROP_ENERGY, setting.recover_engrey * rewards);
  return true;
}

bool Pet::c2sBringPet(const PetCompany& company) {
  const PetInfo* owned = FindPet(company.pet);
  if (!owned) return false;
  PetInfo pet = *owned;
  pet.bBring = company.bring;
  core().Get<Me>().SetPetInfo(company.pet, pet);
  return true;
}

}  // namespace perlan::core

/*
 * Lets the butler care for or feed all pets that need it, for one combined payment. Both actions
 * first total up what the eligible pets would yield or cost, then have PayButler settle the bill,
 * and only then change the pets. The two listing methods decide who is eligible. The totals and
 * the actions both go through them with the same time, so that the pets billed are the pets
 * served.
 */
#include <cmath>

#include "core/activity/duty.h"
#include "core/home/settings.h"
#include "core/item/item.h"
#include "core/money_history/money_history.h"
#include "core/pet/pet.h"
#include "core/rules.h"

namespace perlan::core {

// Converting before the division keeps the fraction for rounding up: 3 pets cost 1, 4 pets cost 2.
Number Pet::GetButlerCareFee(int petCount) { return std::ceil(Number(petCount) / BULTER_CARE_PETS_COST_MONEY2); }

Number Pet::GetButlerFeedFee(int petCount) { return std::ceil(Number(petCount) / BULTER_FEED_PETS_COST_MONEY2); }

std::vector<int> Pet::ListPetsToCare(TimeStamp now) const {
  std::vector<int> pets = core().Get<Me>().GetOwnPetList();
  // The last test is not redundant: at the moment of a feeding CanPetCare is already true, but no
  // interval has begun, so the count is 0. Pets missing from the settings fail CanPetCare, which
  // lets callers use GetPetSetting without a test.
  std::erase_if(pets,
                [&](int id) { return IsPetHungry(id, now) || !CanPetCare(id, now) || CountCareRewards(id, now) == 0; });
  return pets;
}

// A pet without a food of that level goes without.
std::vector<PetMeal> Pet::ListMeals(TimeStamp now, int foodLevel) const {
  std::vector<PetMeal> meals;
  for (int id : core().Get<Me>().GetOwnPetList()) {
    // A hungry pet is sure to have settings, so that pointer needs no test. Only foods found in
    // the settings get through below, so CountFeedPetCost and Feed can look them up directly.
    const std::optional<int>* food = IsPetHungry(id, now) ? Nth(GetPetSetting(id)->food, foodLevel) : nullptr;
    if (food && *food && GetPetFoodSetting(**food)) meals.push_back({id, **food});
  }
  return meals;
}

CarePetsReward Pet::CountCarePetsReward(TimeStamp now) const {
  CarePetsReward total;
  for (int id : ListPetsToCare(now)) {
    const int rewards = CountCareRewards(id, now);
    ++total.pet_count;
    total.recover_fame += GetPetSetting(id)->recover_fame * rewards;
    total.recover_engrey += GetPetSetting(id)->recover_engrey * rewards;
  }
  return total;
}

FeedPetsCost Pet::CountFeedPetCost(TimeStamp now, int foodLevel) const {
  FeedPetsCost total;
  for (const PetMeal& meal : ListMeals(now, foodLevel)) {
    ++total.pet_count;
    total.price1 += GetPetFoodSetting(meal.food)->price1;
    total.price2 += GetPetFoodSetting(meal.food)->price2;
  }
  return total;
}

// A quick card replaces the fee, never the price of the foods.
std::optional<Pet::ButlerBill> Pet::PayButler(int quickType, Number fee, const FeedPetsCost& foods, TimeStamp now) {
  if (!core().Get<Me>().GetHomeInfo(BUTLER_HOME_ID)) return std::nullopt;
  std::optional<int> card;
  if (quickType == QUICK_FINISH_BY_EXCLUSIVE_CARD || quickType == QUICK_FINISH_BY_COMMON_CARD) {
    const bool common = quickType == QUICK_FINISH_BY_COMMON_CARD;
    const ItemSetting* item =
        core().Get<Item>().GetQuickCardItemSetting(common ? QUICK_CARD_TYPE_COMMON : QUICK_CARD_TYPE_BUTLER);
    if (!item || core().Get<Me>().GetItemCount(item->id) < 1) return std::nullopt;
    card = item->id;
  } else if (quickType != QUICK_FINISH_BY_MONEY2) {
    return std::nullopt;
  }

  // With a fee of 2 and foods at 30, price2 comes to 32, or to 30 with a card. One call covers
  // both, so they are paid together or refused together.
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(foods.price1, foods.price2 + (card ? 0 : fee), now);
  if (!spent) return std::nullopt;
  // Removed only once the money has gone through, so a refused payment does not use up the card.
  if (card) core().Get<Me>().RemoveItem(*card, 1);
  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  return ButlerBill{*spent, card};
}

bool Pet::c2sCareAllPets(TimeStamp now, int quickType) {
  const CarePetsReward reward = CountCarePetsReward(now);
  if (reward.pet_count == 0) return false;
  const std::optional<ButlerBill> bill = PayButler(quickType, GetButlerCareFee(reward.pet_count), {}, now);
  if (!bill) return false;

  for (int id : ListPetsToCare(now)) c2sCarePet(now, id);
  core().RecordLog("butler_care_pet", {{"quick_type", quickType},
                                       {"pet_count", reward.pet_count},
                                       {"cost_item", bill->card},
                                       {"cost_money2", bill->spent.money2},
                                       {"cost_money3", bill->spent.money3},
                                       {"reward_energy", reward.recover_engrey}});
  return true;
}

bool Pet::c2sFeedAllPets(TimeStamp now, const ButlerMeal& meal) {
  const FeedPetsCost foods = CountFeedPetCost(now, meal.food_level);
  if (foods.pet_count == 0) return false;
  const std::optional<ButlerBill> bill = PayButler(meal.quick_type, GetButlerFeedFee(foods.pet_count), foods, now);
  if (!bill) return false;

  core().Get<Me>().AddDailyActive(now, DAILY_TYPE_FEED_PET, foods.pet_count);
  core().RecordLog("butler_feed_pet", {{"quick_type", meal.quick_type},
                                       {"food", meal.food_level},
                                       {"pet_count", foods.pet_count},
                                       {"cost_item", bill->card},
                                       {"cost_money1", bill->spent.money1},
                                       {"cost_money2", bill->spent.money2},
                                       {"cost_money3", bill->spent.money3}});
  for (const PetMeal& each : ListMeals(now, meal.food_level)) {
    // Feed is called directly because c2sFeedPet would charge for the food again. The list is
    // built once, before the loop, so pets that stop being hungry on the way do not disturb it.
    Feed(each, now);
    core().RecordLog("feed_pet", {{"food", each.food}, {"pet", each.pet}});
  }
  return true;
}

}  // namespace perlan::core

// The actions of pets.
#pragma once

#include "base/protocol.h"

namespace perlan::core {

// Names one pet and the food it gets, both as the argument of a single feeding and as an entry in
// the butler's list of meals.
struct PetMeal {
  int pet = 0;
  int food = 0;

  void Describe(auto& io) {
    io.Required("pet", pet);
    io.Required("food", food);
  }
};

struct PetCompany {
  int pet = 0;
  bool bring = false;

  void Describe(auto& io) {
    io.Required("pet", pet);
    io.Sparse("bring", bring);
  }
};

// The level is looked up in each pet's own foods, so one order can give different pets different
// foods.
struct ButlerMeal {
  int food_level = 0;
  int quick_type = 0;  // one of QUICK_FINISH_BY_

  void Describe(auto& io) {
    io.Required("food_level", food_level);
    io.Required("quick_type", quick_type);
  }
};

namespace action {
inline constexpr Action<int> OWN_PET{"own_pet"};
inline constexpr Action<PetMeal> FEED_PET{"feed_pet"};
inline constexpr Action<int> CARE_PET{"care_pet"};
inline constexpr Action<PetCompany> BRING_PET{"bring_pet"};
inline constexpr Action<ButlerMeal> FEED_ALL_PETS{"feed_all_pets"};
inline constexpr Action<int> CARE_ALL_PETS{"care_all_pets"};  // the quick type
}  // namespace action

}  // namespace perlan::core

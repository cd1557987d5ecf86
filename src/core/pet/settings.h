// The settings files of pets and their foods.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "core/shared/bubbles.h"

namespace perlan::core {

class Core;

// For how many pets the butler takes one diamond.
inline constexpr int BULTER_FEED_PETS_COST_MONEY2 = 3;
inline constexpr int BULTER_CARE_PETS_COST_MONEY2 = 3;
inline constexpr int PET_FOOD_LEVELS = 3;

struct PetPlace : LayerPoint {
  std::string scene;
};

struct PetSetting {
  int id = 0;
  int npcid = 0;
  int req_rank = 1;
  std::optional<int> req_home;
  Number price1 = 0;
  Number price2 = 0;
  Number fame = 0;
  int favor = 0;       // from which it may be taken along
  bool bring = false;  // if at all
  Number recover_interval = 0;
  Number recover_fame = 0;
  Number recover_engrey = 0;
  std::array<std::optional<int>, PET_FOOD_LEVELS> food;
  std::optional<PetPlace> birth_scene;  // where it is met and bought
  std::optional<PetPlace> home_scene;
  std::string chat;
  std::string sel_des;
  std::string sweet_chat;
  Number offsetx_female = 0;
  Number offsetx_male = 0;

  void Describe(Fields& io);
};

struct PetFoodSetting {
  int id = 0;
  std::string name;
  Number price1 = 0;
  Number price2 = 0;
  int keep_times = 0;  // the care rewards, and the favour, of one feeding

  void Describe(Fields& io);
};

struct PetSettings {
  std::map<int, PetSetting> pets;
  std::map<int, PetFoodSetting> foods;
  TextMap<std::vector<int>> byBirthScene;
  TextMap<std::vector<int>> byHomeScene;

  static PetSettings Load(const Core& core);
};

}  // namespace perlan::core

// The garden's settings files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "core/shared/item_stack.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

struct FlowerpotSetting {
  int pos = 0;
  std::string name;
  Number price1 = 0;
  Number price2 = 0;
  Number price_garden_money = 0;
  int garden_level = 0;
  std::optional<int> req_rank;  // the fame rank the shop asks for
  Number fame = 0;
  bool no_buy = false;

  void Describe(Fields& io);
};

struct GardenOrderSetting {
  int id = 0;
  int type = 0;
  int garden_level = 0;
  Number times = 0;  // above 0, the row weighs more with every draw that passes it by
  Number chance = 0;
  std::vector<ItemStack> cost_item_list;
  std::vector<ItemStack> reward_item_list;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_garden_coin = 0;
  Number reward_garden_exp = 0;

  void Describe(Fields& io);
};

// An item sold for garden coins.
struct GardenExchangeSetting {
  int id = 0;
  Number price_garden_money = 0;
  int garden_level = 0;
  // What the shop shows and asks of the buyer, in place of the item's own name and fame rank.
  std::optional<std::string> name;
  std::optional<int> req_rank;

  void Describe(Fields& io);
};

struct GardenStarSetting {
  int star_id = 0;
  bool event = false;  // takes flowers only while an event allows it
  std::optional<std::string> picture;

  void Describe(Fields& io);
};

struct HelpWaterRewardSetting {
  Number money1 = 0;
  std::optional<int> item_id;
  int item_count = 0;
  Number chance = 0;

  void Describe(Fields& io);
};

struct StarExchangeSetting {
  std::optional<int> item_id;
  std::optional<int> costume_id;
  std::optional<int> star_costume_id;
  int cost_item = 0;
  int cost_count = 0;  // for each piece

  void Describe(Fields& io);
};

// What the server may add to a harvest.
struct HarvestExtra {
  std::optional<Number> money1;
  std::optional<Number> money2;
  std::optional<Number> energy;
  std::optional<Number> exp;
  std::optional<Number> fame;
  std::optional<int> item_id;
  std::optional<int> item_count;

  void Describe(Fields& io);
};

struct SeedExtraRewardSetting {
  HarvestExtra reward;
  Number chance = 0;
};

struct GardenSettings {
  std::vector<FlowerpotSetting> flowerpots;
  std::vector<Number> LevelUpExp;  // from level 1 on
  std::map<int, GardenOrderSetting> orders;
  std::map<int, GardenExchangeSetting> GardenExchangeList;
  std::map<int, GardenStarSetting> stars;
  std::vector<HelpWaterRewardSetting> helpWaterRewards;
  std::vector<StarExchangeSetting> StarExchangeList;
  std::map<int, std::vector<SeedExtraRewardSetting>> seedExtraRewards;

  static GardenSettings Load(const SettingsReader& files);
};

}  // namespace perlan::core

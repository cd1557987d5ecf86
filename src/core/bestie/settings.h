// The besties' settings files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/bestie/constants.h"
#include "core/shared/goods.h"

namespace perlan::core {

// Prices are for each piece.
struct BestieGoods : ShopGoods {
  int cost_count = 1;  // the shop window sorts by it
  Number cost_money2 = 0;
  int bestie_level = 1;
  int daily = 0;  // pieces for each player and day; 0 for no limit
  std::optional<int> cost_item_id;
  int cost_item_count = 0;
  bool no_send = false;         // can't be given to the bestie
  Number friendship_point = 0;  // for the giver, once for each gift

  void Describe(Fields& io);
};

struct BestieCareSetting {
  BestieCareType type{};
  Number health_lower = 0;  // the care suits a tree whose health lies between these, both included
  Number health_upper = 0;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  std::optional<int> cost_item_id;
  Number add_exp = 0;
  Number add_health = 0;
  std::optional<int> add_item_id;
  int add_item_count = 0;
  int daily_count = 0;  // limits only a type that has a single row; 0 for no limit

  void Describe(Fields& io);
};

struct BestiePhotoBgSetting {
  int id = 0;
  std::string img;
  std::optional<std::string> show_img;
  std::optional<std::string> icon;
  std::string name;
  std::string desc;
  int bestie_level = 1;
  Number money2 = 0;
  int bestie_coin = 0;

  bool IsFree() const { return money2 <= 0 && bestie_coin <= 0; }
  void Describe(Fields& io);
};

struct BestieSettings {
  GoodsLists<BestieGoods> pages;  // children's costumes stand among the costumes
  GoodsLookup<BestieGoods> goods;
  std::vector<Number> levelNeeds;  // from level 1 on
  std::map<BestieCareType, std::vector<BestieCareSetting>> cares;
  std::vector<BestiePhotoBgSetting> backgrounds;

  // Needs the settings of items and of all costumes.
  static BestieSettings Load(const Core& core);
};

}  // namespace perlan::core

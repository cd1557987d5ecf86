// The item settings: the sixteen families of items, drop libraries, splits, merges and the dye recipes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "base/time_stamp.h"
#include "core/item/constants.h"
#include "core/player/constants.h"
#include "core/shared/goods.h"
#include "core/shared/id_table.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

class Core;

// One row of a random box's library. Only the server rolls them.
struct RandomBoxDropRow {
  std::optional<int> item_id;
  int item_count = 1;
  std::optional<int> costume_id;
  Number money1 = 0;
  Number money2 = 0;
  Number energy = 0;
  int sure_count = 0;  // the box with this number gives the row at the latest; 0 for no guarantee
  std::optional<int> rid;
  Number channce = 0;  // cumulative, the last row holding 1

  void Describe(Fields& io);
};

// One numbered group of a potion's reward columns.
struct PortionReward {
  std::optional<int> reward_costume;
  std::optional<int> reward_baby_costume;
  std::optional<int> reward_star_costume;
  std::optional<int> reward_item_id;
  int reward_item_count = 0;
};

// A row of any family. Beyond the first block, each column belongs to the types named above it.
struct ItemSetting {
  int id = 0;
  ItemType type = ITEM_TYPE_STUFF_ITEM;
  std::string name;
  std::string desc;
  std::string pic;  // without the size suffix; empty when the item has no icon
  std::string frame;
  int level = 1;
  Number sell1 = 0;
  Number sell2 = 0;
  Number buy1 = 0;
  Number buy2 = 0;
  bool sellable = false;
  bool buyable = false;
  bool unique = false;
  bool no_buy = false;  // in the garden shop
  std::optional<int> send_item_id;
  int send_limit_count = 0;
  int send_req_level = 0;
  int req_lv = 1;
  int req_rank = 1;

  // Design maps and duplicates; the materials also for packs.
  std::optional<int> costume;
  std::vector<ItemStack> material;
  Number material_price1 = 0;
  Number material_price2 = 0;
  int favor_lv = 1;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  int splite_type = 0;

  // Presents.
  Number favor = 0;

  // Potions: what each unit gives at once, then the rates that run for `second` seconds.
  Number reward_energy = 0;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_money3 = 0;
  Number fame = 0;  // also a seed's
  Number reward_fans = 0;
  Number reward_exp = 0;
  std::vector<PortionReward> rewards;
  Number recover_energy = 0;
  Number reward_favor = 0;
  Number add_energy_limit = 0;
  Number add_flower_count = 0;
  Number second = 0;
  int daily_use = 0;  // 0 for no limit

  // Story keys.
  std::string property;
  std::optional<int> req_star_id;
  int req_star_favor = 1;

  // Random boxes.
  std::string random_lib_src;
  std::vector<RandomBoxDropRow> random;

  // Quick cards.
  int quick_type = 0;

  // Seeds and garden items.
  Number price1 = 0;
  Number price2 = 0;
  Number price_garden_money = 0;
  int garden_level = 0;
  Number chance = 0;
  Number exp = 0;
  Number acc = 0;  // the seconds a fertilizer saves
  Number sweat = 0;
  Number grow_time = 0;
  int water_count = 0;
  Number water_up_time = 0;
  int flower_id = 0;
  std::string seedling_img;
  std::string grow_img;
  std::string ripe_img;

  // Flowers.
  Number point = 0;
  Number send_fame = 0;

  // Coupons.
  TimeStamp begin_date;
  TimeStamp end_date;
  TimeStamp deadline;
  std::set<MoneyType> moneyTypes;  // from support_money1 to support_money3
  TextSet eventTypes;              // of "time_limited_buy", "daily_buy" and "money3_buy"
  Number discount = 10;            // the tenths of a price that are paid

  // Portrait frames.
  std::optional<int> photo_frame;

  bool Supports(MoneyType money) const { return moneyTypes.contains(money); }
  void Describe(Fields& io);
};

// A potion's timed effect, and the column of its rate.
struct PortionEffect {
  AccelerationKind kind;
  Number ItemSetting::*rate;
};
inline constexpr std::array<PortionEffect, 4> PORTION_EFFECTS{{
    {PLAYER_ACCELERATION_RECOVER_ENERGY, &ItemSetting::recover_energy},
    {PLAYER_ACCELERATION_REWARD_FAVOR, &ItemSetting::reward_favor},
    {PLAYER_ACCELERATION_ADD_FLOWER_COUNT, &ItemSetting::add_flower_count},
    {PLAYER_ACCELERATION_ADD_ENERGY_LIMIT, &ItemSetting::add_energy_limit},
}};

struct LotteryExchangeGoods : ShopGoods {
  int cost_item = 0;
  int cost_count = 1;
  std::optional<int> duplicate;  // the item goods offered in place of a costume that is owned
};

struct CostumeSplitRow {
  int splite_type = 0;
  int level = 0;
  int value_type = 0;
  int common_item = 0;
  int common_item_count = 0;
  std::optional<int> item1_id;
  int item1_count = 1;
  std::optional<int> item2_id;
  int item2_count = 1;
  Number money1 = 0;
  Number money2 = 0;
  Number energy = 0;
  Number channce = 0;  // cumulative within its group

  void Describe(Fields& io);
};

struct ItemMergeRow {
  int id = 0;
  int count = 0;
  int merge_to_id = 0;
  int merge_to_count = 0;

  void Describe(Fields& io);
};

// One costume that a sample can be dyed into, with the pictures of its button.
struct DyeStyle {
  int style = 0;
  std::string btn;
  std::string btn_selected;

  void Describe(Fields& io);
};

struct DyeScheme {
  int id = 0;  // the sample costume
  std::vector<DyeStyle> styles;

  void Describe(Fields& io);
};

struct DyeRecipe {
  int id = 0;  // the dyed costume
  std::vector<ItemStack> material;
  std::optional<Number> cost_money1;
  std::optional<Number> cost_money2;
  bool complete = true;  // every material has its quantity

  void Describe(Fields& io);
};

struct ItemSettings {
  std::map<int, ItemSetting> items;
  IdTable<const ItemSetting*> itemRows;  // a login checks an inventory of a thousand kinds
  std::map<ItemType, std::vector<const ItemSetting*>> byType;
  std::map<int, int> quickCards;                                  // quick type to item
  std::map<int, std::map<int, int>> sureCounts;                   // by box: sure_count to rid
  std::map<int, std::map<int, int>> sureRewards;                  // by box: rid to sure_count
  std::map<int, GoodsLists<LotteryExchangeGoods>> exchangeLists;  // by lottery type
  GoodsLookup<LotteryExchangeGoods> exchangeGoods;
  std::map<std::tuple<int, int, int>, std::vector<CostumeSplitRow>> splits;
  std::map<int, ItemMergeRow> merges;
  std::map<int, DyeScheme> dyeSchemes;
  std::map<int, std::vector<int>> duplicates;  // the items that stand for a costume, in file order
  std::map<int, DyeRecipe> dyeRecipes;

  // In place, since the tables point at the item rows.
  void Load(const Core& core);
};

}  // namespace perlan::core

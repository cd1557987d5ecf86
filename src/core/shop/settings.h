// The settings of the costume shops, the dye workshop and its random shop.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/item/constants.h"
#include "core/shop/record.h"

namespace perlan::core {

class Core;

struct SaleTicketInfo {
  int item_id = 0;
  MoneyType sale_type = MONEY_TYPE_MONEY1;
  Number discount = 1;  // the factor of the price
};

inline constexpr std::array<SaleTicketInfo, 6> SHOP_SALE_TICKET_LIST{{
    {111, MONEY_TYPE_MONEY1, 0.9},
    {112, MONEY_TYPE_MONEY1, 0.7},
    {113, MONEY_TYPE_MONEY2, 0.9},
    {114, MONEY_TYPE_MONEY2, 0.7},
    {114, MONEY_TYPE_MONEY3, 0.8},
    {115, MONEY_TYPE_MONEY3, 0.6},
}};

struct ShopInfo {
  int shopid = 0;  // also the row's position in the file
  std::string name;
  std::string scene;
  int req_rank = 0;

  void Describe(auto& io) {
    io.Required("shopid", shopid);
    io.Required("name", name);
    io.Optional("scene", scene);
    io.Optional("req_rank", req_rank);
  }
};

inline constexpr int DYE_POWDER_COUNT = 12;
inline constexpr Number DYE_BOTTLE_COST_MONEY2 = 200;
inline constexpr Number DYE_ACCELERATE_MINUTES = 60;
inline constexpr int DYE_GUIDE_LAST_STEP = 5;

struct RanseCailiaoSetting {
  Number collectMoney = 100;                   // cash for a paid pick
  int collectItemId = 1010462;                 // the petal
  std::array<int, 2> collectItemCount{5, 15};  // the fewest and the most petals of a pick
  int costT1count = 15;                        // petals for a stir
  int costVim = 15;
  std::array<int, DYE_POWDER_COUNT> tbRansefenmo{};  // the powders
  std::array<int, DYE_POWDER_COUNT> chanceList{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int costVimAllReduceTime = 15;
  int addVimItemId = 1010491;
  int addVimValue = 10;
  Number addVimTime = 900;  // seconds for a point to come back
  int addCollectItemId = 1010500;
  int addCollectValue = 1;  // picks that a ticket stands for
};

struct DyePowder {
  int id = 0;
  int cost_vim = 0;
  Number make_up_time = 0;  // seconds in a bottle
  std::string making_img;
  std::string desc;

  void Describe(Fields& io);
};

// A set of the collection catalogue. It pays the first reward that it has.
struct IllutrateSet {
  int id = 0;
  std::string name;
  std::string image;
  std::string reward_pic;
  std::vector<int> costume_list;
  std::optional<Number> reward_money1;
  std::optional<Number> reward_money2;
  std::optional<Number> reward_fame;
  std::optional<int> reward_item;
  int reward_count = 0;

  void Describe(Fields& io);
};

inline constexpr int RandomShopTicket = 1010492;
inline constexpr int RANDOM_SHOP_GOODS_TYPES = 3;
inline constexpr int RANDOM_SHOP_GOODS_PER_TYPE = 2;
inline constexpr Number RANDOM_SHOP_PERIOD = 6 * 60 * 60;
// Diamonds for the first, second, third and every later paid refresh.
inline constexpr std::array<Number, 4> RANDOM_SHOP_REFRESH_PRICES{10, 10, 10, 10};

struct ShopSettings {
  std::vector<ShopInfo> shops;
  std::map<int, std::vector<int>> goods;  // by shop
  std::map<int, std::vector<int>> auditedGoods;
  std::map<int, std::vector<RandomShopGoods>> randomGoods;  // by type
  std::vector<DyePowder> powders;
  std::map<int, IllutrateSet> catalogue;
  RanseCailiaoSetting workshop;

  static ShopSettings Load(const Core& core);
};

}  // namespace perlan::core

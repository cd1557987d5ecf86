// The limits, prices and fixed ids of the garden.
#pragma once

#include <array>
#include <string_view>

#include "base/number.h"

namespace perlan::core {

// The player's level, not the garden's.
inline constexpr int UNLOCK_GARDEN_LEVEL = 15;
inline constexpr int GARDEN_FREE_TUBS = 2;

inline constexpr Number GARDEN_TAKE_CARE_INTERVAL = 1800;
inline constexpr Number GARDEN_TAKE_CARE_ADD_EXP = 5;

enum FlowerStatus : int {
  GARDEN_FLOWER_WAIT_PLANT_STATUS = 1,
  GARDEN_FLOWER_SEEDLING_STATUS,
  GARDEN_FLOWER_GROWING_STATUS,
  GARDEN_FLOWER_IS_RIPE_STATUS,
};

inline constexpr int GARDEN_COMMON_SUCESS = 0;
inline constexpr Number GARDEN_HELP_WATER_CD = 3600;
inline constexpr int GARGEN_MAX_HELP_WATER_COUNT = 10;
inline constexpr int GARGEN_MAX_PICK_UP_FLOWER_COUNT = 5;

struct GardenOrderType {
  int type = 0;
  Number refresh_time = 0;    // the seconds that an order lasts
  Number refresh_money2 = 0;  // to replace it earlier
  std::string_view icon;
};
inline constexpr std::array<GardenOrderType, 3> GARDEN_ORDER_TYPE{{
    {1, 2 * 3600, 5, "image/ui/garden/order_type_1"},
    {2, 6 * 3600, 10, "image/ui/garden/order_type_2"},
    {3, 12 * 3600, 20, "image/ui/garden/order_type_3"},
}};
inline constexpr int GARDEN_ORDER_DAILY_MAX_COUNT = 8;
inline constexpr int GARDEN_ORDER_REFRESH_TICKET = 6261;

inline constexpr Number SEND_FLOWER_EXTRA_POINT_RATE = 0.2;
// The guardian week turns this many seconds after the calendar week, once the server has drawn up the standings.
inline constexpr Number GARDEN_STAR_REWARD_DELAY_TIME = 600;
inline constexpr int GARDEN_STAR_OWNER_MAX = 5;
inline constexpr int GARDEN_STAR_EXCHANGE_COIN = 6263;

inline constexpr int ITEM_ID_GARDEN_WHISPER = 6262;
inline constexpr Number GARDEN_WHISPER_COST_MONEY2 = 5;

enum GardenCareListType : int {
  GARDEN_CARE_LIST_TYPE_FRIEND = 1,
  GARDEN_CARE_LIST_TYPE_FOLLOW,
  GARDEN_CARE_LIST_TYPE_RECOMMEND,
};

constexpr bool IsValid(GardenCareListType type) {
  return type >= GARDEN_CARE_LIST_TYPE_FRIEND && type <= GARDEN_CARE_LIST_TYPE_RECOMMEND;
}

enum GardenRankType : int { GARDEN_RANK_SWEAT = 1, GARDEN_RANK_RATE, GARDEN_RANK_SEND_FLOWER };

constexpr bool IsValid(GardenRankType type) { return type >= GARDEN_RANK_SWEAT && type <= GARDEN_RANK_SEND_FLOWER; }

inline constexpr std::string_view GARDEN_LOG_WATER = "water";
inline constexpr std::string_view GARDEN_LOG_LIKE = "like";

// Seconds that must pass between two requests of one type.
inline constexpr Number GARDEN_CARE_LIST_REFRESH_TIME = 5;
inline constexpr Number GARDEN_LOG_REFRESH_TIME = 2;
inline constexpr Number GARDEN_RANK_REFRESH_TIME = 3;

struct GardenRankReward {
  GardenRankType type{};
  int ladder = 0;  // the last place that the row covers
  int reward_item_id = 0;
  int reward_item_count = 0;
};
// The prizes of the places of a ranking; the server hands out those of the day's sweat with the next day's ranking.
inline constexpr std::array<GardenRankReward, 13> GARDEN_RANK_REWARD{{
    {GARDEN_RANK_SWEAT, 1, 6203, 5},
    {GARDEN_RANK_SWEAT, 2, 6203, 4},
    {GARDEN_RANK_SWEAT, 3, 6203, 3},
    {GARDEN_RANK_SWEAT, 10, 6203, 2},
    {GARDEN_RANK_SWEAT, 50, 6202, 1},
    {GARDEN_RANK_RATE, 1, 6203, 5},
    {GARDEN_RANK_RATE, 3, 6203, 3},
    {GARDEN_RANK_RATE, 10, 6202, 3},
    {GARDEN_RANK_RATE, 50, 6202, 1},
    {GARDEN_RANK_SEND_FLOWER, 1, GARDEN_STAR_EXCHANGE_COIN, 30},
    {GARDEN_RANK_SEND_FLOWER, 3, GARDEN_STAR_EXCHANGE_COIN, 20},
    {GARDEN_RANK_SEND_FLOWER, 10, GARDEN_STAR_EXCHANGE_COIN, 10},
    {GARDEN_RANK_SEND_FLOWER, 50, GARDEN_STAR_EXCHANGE_COIN, 5},
}};

}  // namespace perlan::core

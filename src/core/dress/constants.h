// The prices, limits, rewards and themes of the weekly styling contest.
#pragma once

#include <array>
#include <string_view>

#include "base/time_stamp.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

inline constexpr std::string_view DRESS_SCENE = "competition_scene";
inline constexpr int DRESS_OPEN_LEVEL = 12;
// 2018-11-26, 08:00 in UTC+8.
inline constexpr TimeStamp DRESS_START_TIME{2551, 259200000};

// The contest token.
inline constexpr int DRESS_SHOP_COST_ITEM_ID = 104;

// The price of the week's entry or change with this number, and of those after it up to the next row.
struct DressChangeCost {
  int count = 0;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
};
inline constexpr std::array<DressChangeCost, 3> DRESS_CHANGE_COST_MONEY{{{1, 0, 0}, {2, 1000, 0}, {4, 0, 20}}};
inline constexpr Number DRESS_CHANGE_MIN_TIME = 600;

inline constexpr int DRESS_VOTE_DAILY_MAX_COUNT = 10;
inline constexpr ItemStack DRESS_DAILY_VOTE_FINISH_REWARD{DRESS_SHOP_COST_ITEM_ID, 5};

// The reward of the places down to `ladder`.
struct DressRankReward {
  int ladder = 0;
  ItemStack reward_item;
};
inline constexpr std::array<DressRankReward, 5> DRESS_LIST_RANK{{
    {1, {DRESS_SHOP_COST_ITEM_ID, 300}},
    {3, {DRESS_SHOP_COST_ITEM_ID, 200}},
    {10, {DRESS_SHOP_COST_ITEM_ID, 120}},
    {50, {DRESS_SHOP_COST_ITEM_ID, 60}},
    {200, {DRESS_SHOP_COST_ITEM_ID, 30}},
}};

struct DressWeekTheme {
  int week = 0;  // a logic week
  std::string_view theme;
};
inline constexpr std::array<DressWeekTheme, 4> DRESS_WEEK_THEME{{
    {2923, "新年第一抹红"},
    {2924, "冬日暖阳"},
    {2925, "复古校园"},
    {2926, "星光晚宴"},
}};

}  // namespace perlan::core

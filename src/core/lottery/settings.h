// The lottery's settings files.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

inline constexpr int LOTTERY_TYPE_MONEY1 = 1;
inline constexpr int LOTTERY_TYPE_MONEY2 = 2;
// Seconds from one free draw to the next, on every type but the cash draw.
inline constexpr Number LOTTERY_TYPE_MONEY2_FREE_TIME = 48 * 3600;
inline constexpr int ASTRO_COUNT = 12;
// Single draws a day of one type; a ten-card draw counts ten under its single-draw type.
inline constexpr int LOTTERY_DAILY_MAX_COUNT = 100;
// Every so many diamond draws one brings a costume for sure.
inline constexpr int LOTTERY_TYPE_MONEY2_SPECIAL_TIMES = 10;

// A page of the lottery screen: its single draw, its ten-card draw, the type whose exhibition and exchange it opens,
// and whether it is there only while a "lottery_time_limit" event runs for its single draw. The first page is the
// classic one, with the cash draw beside the diamond draw.
struct LuckTypeEntry {
  int low = 0;
  int high = 0;
  int ex = 0;
  bool time_limit = false;
};
inline constexpr std::array<LuckTypeEntry, 2> LUCK_TYPE_LIST{{
    {.low = LOTTERY_TYPE_MONEY2, .high = 4, .ex = LOTTERY_TYPE_MONEY2},
    {.low = 164, .high = 165, .ex = 164, .time_limit = true},
}};

struct LotterySetting {
  int type = 0;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  int times_free = 0;  // the constellation progress that pays for one draw
  Number reward_fame = 0;
  bool daily_free = false;
  std::optional<int> belong;  // on a ten-draw type, its single-draw type
  int lottery_times = 0;
  std::optional<int> free_card;  // the item that is a ticket
  std::optional<std::string> title;
  std::optional<int> item_id;  // the stuff that the type's exchange list is paid with
  std::optional<std::string> btn_img;

  // For the server's roll.
  int times_force1 = 0;
  int times_force2 = 0;
  std::optional<std::string> drop_rate;
  std::optional<std::string> drop_reward;
  std::optional<int> guarantee_start;
  int guarantee_interval = 0;
  int guarantee_level = 0;

  void Describe(Fields& io);
};

// What a drawn costume or unique item turns into when the player has it already.
struct ExistExchange {
  int item = 0;
  int count = 0;
};

struct LotterySettings {
  std::map<int, LotterySetting> types;
  std::map<int, std::vector<int>> rareCostumes;  // by type, in file order
  std::map<int, std::vector<int>> rareItems;
  std::map<int, ExistExchange> costumeExchanges;
  std::map<int, ExistExchange> itemExchanges;

  static LotterySettings Load(const SettingsReader& files);
};

}  // namespace perlan::core

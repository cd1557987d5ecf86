// The limits, prices, dates and codes of events, VIP and spending.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/number.h"

namespace perlan::core {

inline constexpr int ACT_MAX_VIP_LV = 10;
inline constexpr int PLAYER_VIP_MAX = ACT_MAX_VIP_LV;
// The VIP pack that the first recharge of any size earns.
inline constexpr int FIRST_RECHARGE_PACK = 0;

// A column of the VIP levels that is a daily allowance of tickets, and the item that those tickets are.
struct VipRightItem {
  std::string_view right;
  int item = 0;
};
extern const std::array<VipRightItem, 2> DAILY_VIP_RIGHT_ITEM;

inline constexpr Number REPLENISH_SIGN_MONEY2 = 10;
inline constexpr Number ACT_READ_REWARD_ENERGY = 20;

// In UTC hours. A window may pass midnight.
struct ReadHours {
  int start = 0;
  int length = 0;

  constexpr int End() const { return (start + length) % 24; }
  constexpr bool Covers(int hour) const {
    return End() > start ? hour >= start && hour < End() : hour >= start || hour < End();
  }
};
inline constexpr std::array<ReadHours, 2> READ_HOUR_LIST{{{4, 2}, {10, 2}}};

// Recharge goods.
inline constexpr int MONTH_CARD_1_GOODS = 1;
inline constexpr int MONTH_CARD_2_GOODS = 2;

enum RechargeLimitType : int { RECHARGE_LIMIT_TYPE_DAILY = 1, RECHARGE_LIMIT_TYPE_BEGIN_DAY };

struct RechargeLimit {
  int goods = 0;
  RechargeLimitType type{};
  int count = 0;  // the most units in one period
  std::string_view begin_date;
};
inline constexpr std::array<RechargeLimit, 6> RECHAGE_LIMIT_TABLE{{
    {900, RECHARGE_LIMIT_TYPE_DAILY, 1, ""},
    {901, RECHARGE_LIMIT_TYPE_DAILY, 1, ""},
    {902, RECHARGE_LIMIT_TYPE_DAILY, 1, ""},
    {903, RECHARGE_LIMIT_TYPE_BEGIN_DAY, 1, "2026-01-01"},
    {904, RECHARGE_LIMIT_TYPE_BEGIN_DAY, 1, "2026-01-01"},
    {905, RECHARGE_LIMIT_TYPE_BEGIN_DAY, 1, "2026-01-01"},
}};

// From this day on every recharge goods gives its first-recharge bonus once more.
inline constexpr std::optional<std::string_view> RESET_FIRST_RECHARGE_DATE = std::string_view("2025-10-01");

// How many days each history reaches back.
inline constexpr int MONEY_RECORD_MAX_DAY = 15;
inline constexpr int LOTTERY_RECORD_MAX_DAY = 60;
inline constexpr int MAX_DUTY_SAVE_DAY = 60;

// The `loop_type` of a boost event.
inline constexpr int ACTIVITY_LOOP_DAILY = 1;
inline constexpr int ACTIVITY_LOOP_WEEKLY = 2;

// The ids of the type "special_event".
enum SpecialEventId : int {
  SPECIAL_EVENT_FIRST_RECHARGE = 1,
  SPECIAL_EVENT_MONTH_CARD,
  SPECIAL_EVENT_LOTTERY_RANK,
  SPECIAL_EVENT_BACK_REWARD,
  SPECIAL_EVENT_FESTIVAL,
};
inline constexpr int BACK_REWARD_MIN_LEVEL = 10;
inline constexpr int LOTTERY_RANK_TYPE = 2;
inline constexpr std::string_view LOTTERY_RANK_END_DATE = "2035-12-24";

inline constexpr bool STARTER_REWARD_OPEN = true;
inline constexpr Number STARTER_REWARD_MONEY2 = 100;
inline constexpr int CHAT_POP_DEFAULT = 1;
inline constexpr int REPORT_DAILY_COUNT = 5;

inline constexpr int JIGSAW_PLACES = 12;
inline constexpr int JIGSAW_MAX_REWARDS = 8;

// The price of the lucky cat draw with this number, and of those after it up to the next step.
struct LuckyCatStep {
  int count = 0;
  Number cost_money2 = 0;
  Number get_min_money2 = 0;
  Number get_max_money2 = 0;
  int chance_id = 0;
};
inline constexpr std::array<LuckyCatStep, 4> LUCKY_CAT_COST_MONEY{{
    {1, 20, 22, 40, 1},
    {2, 100, 110, 180, 2},
    {3, 300, 330, 500, 3},
    {5, 1000, 1080, 1500, 4},
}};
inline constexpr std::string_view LUCKY_CAT_START_DATE = "2025-06-01";
inline constexpr std::string_view LUCKY_CAT_RESET_DATE = "2025-12-01";

// The answer to a gift code. Any other number reads as it is.
enum PresentCodeResult : int {
  PRESENT_EXCAHNGE_SUCCESS = 0,
  PRESENT_EXCAHNGE_CODE_NOT_FOUND,
  PRESENT_EXCAHNGE_INVALID_CODE,
  PRESENT_EXCHANGE_EXCEED_LIMIT,
  PRESENT_EXCHANGE_SERVER_ERROR,
};

}  // namespace perlan::core

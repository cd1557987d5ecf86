// The deeds that events count over their days, and the daily deeds that earn activity points.
#pragma once

#include <optional>
#include <string_view>

#include "base/number.h"

namespace perlan::core {

enum DutyClass : int {
  DUTY_CLASS_USE_ENERGY = 1,
  DUTY_CLASS_USE_MONEY1,
  DUTY_CLASS_LOTTERY,  // by single-draw lottery type
  DUTY_CLASS_FINISH_JOB,
  DUTY_CLASS_FINISH_ESTIMATE,
  DUTY_CLASS_FINISH_DATE,
  DUTY_CLASS_GARDEN_STWAT,
  DUTY_CLASS_FINISH_LESSON,  // by stage
};

struct DutyGoal {
  DutyClass dutyClass{};
  std::optional<int> type;
  Number require = 0;
};

// The `type` column of the daily activity settings. The last six are counted through Me::AddDailyActive; the others
// are read from their features' own records.
inline constexpr std::string_view DAILY_TYPE_LOGIN = "login";
inline constexpr std::string_view DAILY_TYPE_SHARE = "share";
inline constexpr std::string_view DAILY_TYPE_FEED_BABY = "feed_baby";
inline constexpr std::string_view DAILY_TYPE_BUY_ENERGY = "buy_energy";
inline constexpr std::string_view DAILY_TYPE_BUY_MONEY1 = "buy_money1";
inline constexpr std::string_view DAILY_TYPE_INTERVIEW = "interview";
inline constexpr std::string_view DAILY_TYPE_LESSON = "lesson";
inline constexpr std::string_view DAILY_TYPE_MONTH_CARD_1 = "month_card_1";
inline constexpr std::string_view DAILY_TYPE_MONTH_CARD_2 = "month_card_2";
inline constexpr std::string_view DAILY_TYPE_RESPECT = "respect";
inline constexpr std::string_view DAILY_TYPE_BABY_CLASS = "baby_class";
inline constexpr std::string_view DAILY_TYPE_DISNEY = "disney";
inline constexpr std::string_view DAILY_TYPE_GARDEN_ORDER = "garden_order";
inline constexpr std::string_view DAILY_TYPE_LOTTERY = "lottery";
inline constexpr std::string_view DAILY_TYPE_DATE = "date";
inline constexpr std::string_view DAILY_TYPE_JOB = "job";
inline constexpr std::string_view DAILY_TYPE_PLANT_FLOWER = "plant_flower";
inline constexpr std::string_view DAILY_TYPE_SEND_GIFT = "send_gift";
inline constexpr std::string_view DAILY_TYPE_FEED_PET = "feed_pet";
inline constexpr std::string_view DAILY_TYPE_ESTIMATE = "estimate";

}  // namespace perlan::core

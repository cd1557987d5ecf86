// The names of the event types. Their ids and their order are settings.
#pragma once

#include <string_view>

namespace perlan::core::event_type {

// Names the event types as compile-time string constants, so that code refers to a type by
// identifier and a misspelt one fails to compile instead of matching nothing at run time. The
// registration functions under events/ pass these names to AddHandler, which ties a type to the
// class that handles it. The text of a name is what has to match the settings, so changing it is a
// change of data and not just of code. As inline constexpr views of string literals, they can be
// included anywhere and copied freely, since the text they point to lives as long as the program.
inline constexpr std::string_view SPECIAL_EVENT = "special_event";
inline constexpr std::string_view RECHARGE_REWARD = "recharge_reward";
inline constexpr std::string_view RECHARGE_REWARD_SPECIAL = "recharge_reward_special";
inline constexpr std::string_view COLLECT_EXCHANGE = "collect_exchange";
inline constexpr std::string_view DOUBLE_ACCELERATE = "double_accelerate";
inline constexpr std::string_view TASK_EVENT = "task_event";
inline constexpr std::string_view ANNOUNCEMENT = "announcement";
inline constexpr std::string_view DAILY_SIGNIN = "daily_signin";
inline constexpr std::string_view SHARE_EVENT = "share_event";
// Shares the handler class PictureNotice with lottery_web_page and lottery_time_limit, so a change
// to that class reaches all three.
inline constexpr std::string_view OPEN_WEB_PAGE = "open_web_page";
inline constexpr std::string_view LOTTERY_DISCOUNTS = "lottery_discounts";
inline constexpr std::string_view LOTTERY_CHANCE_UP = "lottery_chance_up";
inline constexpr std::string_view TIME_LIMITED_BUY = "time_limited_buy";
inline constexpr std::string_view TIME_LIMITED_EXCHANGE = "time_limited_exchange";
inline constexpr std::string_view DAILY_EXCHANGE = "daily_exchange";
inline constexpr std::string_view CUMULATIVE_COST = "cumulative_cost";
inline constexpr std::string_view DAILY_COST = "daily_cost";
inline constexpr std::string_view DAILY_BUY = "daily_buy";
inline constexpr std::string_view BOUTIQUE = "boutique";
inline constexpr std::string_view FUND = "fund";
inline constexpr std::string_view TIME_LIMITED_REWARD = "time_limited_reward";
inline constexpr std::string_view MONEY3_BUY = "money3_buy";
inline constexpr std::string_view LOTTERY_WEB_PAGE = "lottery_web_page";
inline constexpr std::string_view CUMULATIVE_LOTTERY = "cumulative_lottery";
inline constexpr std::string_view DUTY = "duty";
inline constexpr std::string_view JIGSAW = "jigsaw";
inline constexpr std::string_view CIRCLE_DRAW = "circle_draw";
inline constexpr std::string_view GARDEN_STAR = "garden_star";
inline constexpr std::string_view LOGIN_EVENT = "login_event";
// This type, the two after it and lottery_discounts are handled by one template, NoticeWithTerms,
// and differ there only in the terms they read.
inline constexpr std::string_view RECHARGE_DOUBLE = "recharge_double";
inline constexpr std::string_view RECHARGE_FREE = "recharge_free";
inline constexpr std::string_view SINGLE_RECHARGE_REWARD = "single_recharge_reward";
inline constexpr std::string_view DISCOUNT_BUY = "discount_buy";
inline constexpr std::string_view RANDOM_BUY = "random_buy";
inline constexpr std::string_view RARE_COSTUME_BUY = "rare_costume_buy";
inline constexpr std::string_view COST_LUCKY = "cost_lucky";
inline constexpr std::string_view SERIES_RECHARGE = "series_recharge";
inline constexpr std::string_view LOTTERY_TIME_LIMIT = "lottery_time_limit";

// The client makes up one event of each of these; the server sends none.
inline constexpr std::string_view STARTER_REWARD = "starter_reward";
inline constexpr std::string_view DAILY_ACTIVE = "daily_active";
inline constexpr std::string_view VIP_WELFARE = "vip_welfare";

}  // namespace perlan::core::event_type

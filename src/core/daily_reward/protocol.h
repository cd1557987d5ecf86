// The actions and messages of the daily rewards.
#pragma once

#include "base/protocol.h"
#include "core/activity/settings.h"

namespace perlan::core {

namespace action {
// The second type matches what the handler hands back on success, here the row that was paid.
inline constexpr Action<NoData, LoginRewardSetting> REWARD_LOGIN{"reward_login"};
inline constexpr Action<NoData, DailySigninSetting> REWARD_SIGNIN{"reward_signin"};
// The number is the day of the current month to make up for, and it must lie before today.
inline constexpr Action<int, DailySigninSetting> REWARD_REPLENISH{"reward_replenish"};
inline constexpr Action<> READ_BOOK{"read_book"};
inline constexpr Action<int> GET_DAILY_ACTIVE_REWARD{"get_daily_active_reward"};
inline constexpr Action<> GET_STARTER_REWARD{"get_starter_reward"};
inline constexpr Action<> FESTIVAL_POP{"festival_pop"};
}  // namespace action

}  // namespace perlan::core

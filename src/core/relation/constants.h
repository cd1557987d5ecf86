// The limits and rewards of friends and encounters.
#pragma once

#include "base/number.h"

namespace perlan::core {

// In bytes.
inline constexpr int MAX_ACCOUNT_SIZE = 16;

// Friend requests of one day: to one player, and to how many players.
inline constexpr int ADD_FRIEND_DAILY_TIME_LIMIT = 3;
inline constexpr int ADD_FRIEND_DAILY_PLAYER_LIMIT = 50;
inline constexpr int BLACKLIST_MAX_NUM = 100;
inline constexpr int FOLLOW_MAX = 300;

inline constexpr Number ENCOUNTER_REFRESH_TIME = 1800;
// With fewer players to show than this, the list is topped up.
inline constexpr int ENCOUNTER_AMOUNT = 10;

enum GreetType : int { ENCOUNTER_GREET_PRAISE = 1, ENCOUNTER_GREET_RESPECT = 2 };

inline constexpr int ENCOUNTER_DAILY_PRAISE_MAX = 20;
inline constexpr int ENCOUNTER_DAILY_RESPECT_MAX = 5;
inline constexpr int ENCOUNTER_DAILY_PRAISED_MAX = 20;
inline constexpr int ENCOUNTER_DAILY_RESPECTED_MAX = 5;
inline constexpr Number ENCOUNTER_PRAISE_REWARD_MONEY1 = 20;
inline constexpr Number ENCOUNTER_PRAISED_REWARD_MONEY1 = 10;
inline constexpr Number ENCOUNTER_RESPECT_REWARD_ENERGY = 2;
inline constexpr Number ENCOUNTER_RESPECTED_REWARD_ENERGY = 1;
inline constexpr Number RESPECT_PERLAN_INTERVAL = 600;

}  // namespace perlan::core

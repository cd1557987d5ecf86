// The limits, prices and kinds of the player's own record.
#pragma once

#include <array>
#include <string_view>

#include "base/number.h"

namespace perlan::core {

inline constexpr int PLAYER_LEVEL_MAX = 60;
inline constexpr int PLAYER_RANK_MAX = 40;
// From this level on a level-up adds a whole stock of energy to what is left, where it used to top it up.
inline constexpr int PLAYER_LEVELUP_MAX_ENERGY_LEVEL = 25;
inline constexpr Number PLAYER_ENERGY_RECOVER_INTERVAL = 300;

enum SearchType : int { PLAYER_SEARCH_ENERGY = 1, PLAYER_SEARCH_MONEY1, PLAYER_SEARCH_FAME };
inline constexpr int PLAYER_SEARCH_TYPE_MAX = 3;
inline constexpr std::array SEARCH_TYPES{PLAYER_SEARCH_ENERGY, PLAYER_SEARCH_MONEY1, PLAYER_SEARCH_FAME};

constexpr bool IsValid(SearchType type) { return type >= 1 && type <= PLAYER_SEARCH_TYPE_MAX; }

// One value for each kind of search.
template <class T>
struct PerSearch {
  std::array<T, PLAYER_SEARCH_TYPE_MAX> values{};

  constexpr T& operator[](SearchType type) { return values[type - 1]; }
  constexpr const T& operator[](SearchType type) const { return values[type - 1]; }
};

inline constexpr PerSearch<Number> PLAYER_SEARCH_RECOVER_INTERVAL{{1800, 600, 900}};
inline constexpr PerSearch<Number> PLAYER_SEARCH_DROP{{1, 10, 2}};

enum AccelerationKind : int {
  PLAYER_ACCELERATION_RECOVER_ENERGY = 1,
  PLAYER_ACCELERATION_REWARD_FAVOR,
  PLAYER_ACCELERATION_REWARD_GUILD_MONEY,
  PLAYER_ACCELERATION_REWARD_BEE_GAME,
  PLAYER_ACCELERATION_REWARD_BEE_COIN,
  PLAYER_ACCELERATION_ADD_ENERGY_LIMIT,
  PLAYER_ACCELERATION_ADD_FLOWER_COUNT,
};

enum AccelerationOrigin : int { PLAYER_ACCELERATION_SOURCE_PORTION = 1, PLAYER_ACCELERATION_SOURCE_ACTIVITY };

// What can lie on the ground. Picking everything up goes in this order.
enum DropType : int {
  PLAYER_DROP_EXP = 1,
  PLAYER_DROP_ENERGY,
  PLAYER_DROP_MONEY1,
  PLAYER_DROP_MONEY2,
  PLAYER_DROP_FAME,
  PLAYER_DROP_FAVOR,  // by star
  PLAYER_DROP_JOBSTAR,
  PLAYER_DROP_PARTYSTAR,
  PLAYER_DROP_DATESTAR,
  PLAYER_DROP_DECORATE,  // by home
  PLAYER_DROP_ITEM,      // by item
  PLAYER_DROP_BABYEXP_BOY,
  PLAYER_DROP_BABYEXP_GIRL,
  PLAYER_DROP_BABYSKILL_DANCE,
  PLAYER_DROP_BABYSKILL_CHARM,
  PLAYER_DROP_BABYSKILL_MUSIC,
  PLAYER_DROP_BABYSKILL_ACTING,
  PLAYER_DROP_BABYCLOSE_BOY,
  PLAYER_DROP_BABYCLOSE_GIRL,
  GARDEN_DROP_EXP,
  GARDEN_DROP_SWEAT,
};

constexpr bool IsValid(DropType type) { return type >= PLAYER_DROP_EXP && type <= GARDEN_DROP_SWEAT; }

constexpr bool IsDroppedById(DropType type) {
  return type == PLAYER_DROP_FAVOR || type == PLAYER_DROP_DECORATE || type == PLAYER_DROP_ITEM;
}

inline constexpr int MAX_SCENE_NAME_SIZE = 64;
// Where a store reviewer starts.
inline constexpr std::string_view NIXA_AUDIT_SCENE = "hk_home_1";

inline constexpr int PLAYER_NAME_MIN_CHARS = 2;
inline constexpr int PLAYER_NAME_MAX_CHARS = 6;

// The price of the rename with this number, and of those after it up to the next row.
struct RenameCost {
  int count = 0;
  Number cost_money2 = 0;
};
inline constexpr std::array<RenameCost, 4> PLAYER_RENAME_COST_MONEY2{{{1, 0}, {2, 50}, {3, 100}, {5, 200}}};

inline constexpr int PLAYER_ALBUM_MAX_PHOTO = 8;
inline constexpr int PLAYER_ALBUM_FREE_MAX_PHOTO = 4;
inline constexpr Number ALBUM_EXTEND_COST_MONEY3 = 50;

enum LadderId : int {
  LADDER_LOCAL_FAME = 1,
  LADDER_TOP_FAME_FEMALE,
  LADDER_TOP_FAME_MALE,
  LADDER_TOP_BABYFANS,
  LADDER_TOP_LEVEL,
};

constexpr bool IsValid(LadderId id) { return id >= LADDER_LOCAL_FAME && id <= LADDER_TOP_LEVEL; }

// Seconds that must pass between two requests.
inline constexpr std::array<Number, 5> LADDER_REFRESH_TIME{300, 600, 600, 600, 600};
// The weekly ladder rewards: each row closes a bracket of places at `ladder`, in order. Merged zones have their own.
struct LadderRewardRow {
  LadderId kind{};
  int ladder = 0;
  Number reward_money2 = 0;
};
inline constexpr std::array<LadderRewardRow, 10> LADDER_REWARD{{{LADDER_TOP_FAME_FEMALE, 1, 500},
                                                                {LADDER_TOP_FAME_FEMALE, 3, 300},
                                                                {LADDER_TOP_FAME_FEMALE, 10, 100},
                                                                {LADDER_TOP_FAME_FEMALE, 50, 30},
                                                                {LADDER_TOP_BABYFANS, 1, 300},
                                                                {LADDER_TOP_BABYFANS, 2, 200},
                                                                {LADDER_TOP_BABYFANS, 10, 80},
                                                                {LADDER_TOP_LEVEL, 1, 300},
                                                                {LADDER_TOP_LEVEL, 3, 150},
                                                                {LADDER_TOP_LEVEL, 20, 50}}};
inline constexpr std::array<LadderRewardRow, 6> LADDER_REWARD_MIXZONE{{{LADDER_TOP_FAME_FEMALE, 1, 800},
                                                                       {LADDER_TOP_FAME_FEMALE, 10, 200},
                                                                       {LADDER_TOP_BABYFANS, 1, 500},
                                                                       {LADDER_TOP_BABYFANS, 10, 150},
                                                                       {LADDER_TOP_LEVEL, 1, 500},
                                                                       {LADDER_TOP_LEVEL, 10, 100}}};
inline constexpr Number SEARCH_REFRESH_TIME = 10;
inline constexpr Number UPDATE_LOCATION_TIME = 600;

}  // namespace perlan::core

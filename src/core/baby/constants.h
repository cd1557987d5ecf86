// The limits, prices and fixed ids of children.
#pragma once

#include <array>
#include <string_view>

#include "base/number.h"
#include "core/constants.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// Values must stay gapless from 1, because PerSkill stores skill n at position n - 1:
// ART_SKILL_MUSIC is 3 and reads values[2]. A new skill also needs ART_SKILL_MAX, ART_SKILLS and
// each PerSkill table extended; an entry missing from a table compiles and is silently zero or
// empty.
enum ArtSkill : int { ART_SKILL_DANCE = 1, ART_SKILL_CHARM, ART_SKILL_MUSIC, ART_SKILL_ACTING };
inline constexpr int ART_SKILL_MAX = 4;
inline constexpr std::array ART_SKILLS{ART_SKILL_DANCE, ART_SKILL_CHARM, ART_SKILL_MUSIC, ART_SKILL_ACTING};

// PerSkill doesn't check its index, so a number from outside has to pass this test first; 0 would
// read before the array.
constexpr bool IsValid(ArtSkill skill) { return skill >= 1 && skill <= ART_SKILL_MAX; }

template <class T>
struct PerSkill {
  std::array<T, ART_SKILL_MAX> values{};

  constexpr T& operator[](ArtSkill skill) { return values[skill - 1]; }
  constexpr const T& operator[](ArtSkill skill) const { return values[skill - 1]; }
};

template <class T>
struct PerChild {
  T girl{};
  T boy{};

  // Any value other than PLAYER_FEMALE picks the boy's entry.
  constexpr const T& operator[](Sex sex) const { return sex == PLAYER_FEMALE ? girl : boy; }
};

// As settings columns and log fields spell them.
inline constexpr PerSkill<std::string_view> ART_SKILL_WORDS{{"dance", "charm", "music", "acting"}};

inline constexpr std::string_view BABY_DEFAULT_NAME = "宝宝";
inline constexpr int BABY_LEVEL_MAX_BABY = 20;
inline constexpr int BABY_LEVEL_MAX = 40;
// The NPC whose figure a grown child has.
inline constexpr PerChild<int> GROWUP_BABY{283, 284};

inline constexpr Number BABY_ADOPT_PRICE_MONEY1 = 20000;
inline constexpr Number BABY_ADOPT_PRICE_MONEY2 = 200;
inline constexpr Number BABY_ADOPT_REWARD_FAME = 500;
inline constexpr Number SECOND_BABY_ADOPT_PRICE_MONEY1 = 50000;
inline constexpr Number SECOND_CHILD_ADOPT_PRICE_MONEY2 = 800;
inline constexpr Number SECOND_BABY_ADOPT_REWARD_FAME = 800;

inline constexpr Number BABY_FEED_CD = 600;
inline constexpr int BABY_DAILY_FEED_TIMES = 5;
inline constexpr Number BABY_FEED_MONEY1_COST = 125;
inline constexpr Number TWO_BABY_FOOD_DISCOUNT = 2;
inline constexpr Number BABY_FEED_MONEY1_EXP = 20;

inline constexpr Number BABY_EXCHANGE_ITEM_EXP = 200;
inline constexpr int BABY_EXCHANGE_ITEM_ID = 6001;
inline constexpr int BABY_EXCHANGE_ITEM_DAILY_USE_NUM = 3;
inline constexpr Number DIRECT_GROW_UP_FAME_PER_DIAMOND = 10;

inline constexpr int DAILY_LESSON_NUM = 2;
// The bubbles are split in half into two groups, 3 and 3. Keep the number even if the groups are
// to stay equal.
inline constexpr int BABY_LESSION_POP_COUNT = 6;
inline constexpr Number BABY_QUICK_LESSON_COST = 10;
// Task ids, unrelated to item ids: 6001 here is the dance task, while BABY_EXCHANGE_ITEM_ID is an
// item.
inline constexpr PerSkill<int> SKILL_TASK{{6001, 6002, 6003, 6004}};

inline constexpr Number ONE_BABY_ENTER_DISNEY_COST_MONEY1 = 500;
inline constexpr Number TWO_BABY_ENTER_DISNEY_COST_MONEY2 = 20;
// Shared by outings with one child and with both, quick ones included.
inline constexpr int DISNEY_DAILY_ENTER_COUNT = 2;
inline constexpr int DISNEY_ONE_BABY_TASK = 6005;
inline constexpr int DISNEY_TWO_BABY_TASK = 6006;
// Charged for each tap, not for each bubble.
inline constexpr Number DISNEY_POP_COST_MONEY1 = 30;
inline constexpr Number DISNEY_POP_REWARD_CLOSE = 2;
// Pricing follows this number, but s2cEnterDisney picks exactly two turns per child by position,
// so the two must change together.
inline constexpr int DISNEY_TURNS_PER_CHILD = 2;
// A quick outing reckons with this many taps a turn, whatever the bubbles of the settings need.
inline constexpr int QUICK_DISNEY_TAPS_PER_TURN = 5;
inline constexpr Number QUICK_DISNEY_FAME_PER_CHILD = 200;
// Of a quick outing with one child, and with both.
inline constexpr std::array<ItemStack, 2> DISNEY_REWARD_ITEM{{{6002, 1}, {6002, 3}}};

inline constexpr Number BABY_RENAME_COST_MONEY2 = 50;
inline constexpr int BABY_ORDERJOB_TIMES_MAX = 3;

}  // namespace perlan::core

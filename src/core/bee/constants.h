// The party club's calendar, limits, prices and rewards.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "common/time.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// One party day of the week. The times are clock values; see ClockValue.
struct BeeRunDay {
  int WEEK_DAY = 0;
  int APPLY_START_TIME = 800;
  int APPLY_END_TIME = 1830;
  int RUN_START_TIME = 1900;
  int RUN_END_TIME = 2100;
};

inline constexpr std::array<BeeRunDay, 3> BEE_RUN_TIME_LIST{
    {{.WEEK_DAY = Time::WEEK_WEDNESDAY}, {.WEEK_DAY = Time::WEEK_SATURDAY}, {.WEEK_DAY = Time::WEEK_SUNDAY}}};

inline constexpr int BEE_JOIN_MIN_LEVEL = 35;
inline constexpr int BEE_THEME_MAX_CHARS = 8;
inline constexpr int BEE_NOTICE_MAX_CHARS = 30;

inline constexpr int BEE_COIN_ITEM_ID = 5101;
inline constexpr int BEE_SURPRISE_ITEM_ID = 5102;
inline constexpr int BEE_WISH_PEARL_ITEM_ID = 5103;

// How many of a member's deeds earn hot, and how much each.
inline constexpr int BEE_CHAT_MAX_COUNT = 50;
inline constexpr int BEE_CHAT_REWARD_COUNT = 3;
inline constexpr Number BEE_CHAT_REWARD_HOT = 10;
inline constexpr int BEE_PRAISE_REWARD_COUNT = 5;
inline constexpr Number BEE_PRAISE_REWARD_HOT = 10;
inline constexpr int BEE_REMARK_REWARD_COUNT = 5;
inline constexpr Number BEE_REMARK_REWARD_HOT = 20;
inline constexpr int BEE_SEND_GIFT_FREE_COUNT = 3;
inline constexpr Number BEE_SEND_GIFT_COST_MONEY2 = 10;
inline constexpr Number BEE_SEND_GIFT_REWARD_HOT = 50;
inline constexpr Number BEE_ENTER_REWARD_HOT = 100;

enum BeeGameType : int { BEE_GAME_TYPE_ANSWER = 1, BEE_GAME_TYPE_QUICKSPOT, BEE_GAME_TYPE_FASHION };
inline constexpr std::array BEE_GAME_LIST{BEE_GAME_TYPE_ANSWER, BEE_GAME_TYPE_QUICKSPOT, BEE_GAME_TYPE_FASHION};

constexpr bool IsValid(BeeGameType type) { return type >= BEE_GAME_TYPE_ANSWER && type <= BEE_GAME_TYPE_FASHION; }

// Games also bring fame to a player within so many levels of the top.
inline constexpr int BEE_GAME_REWARD_FAME_LEVEL_DOWN = 20;
inline constexpr Number ANSWER_QUESTION_TIME_INTERVAL = 3;

enum BeeRankKind : int { BEE_LIST_RANK = 1, BEE_MEMBER_RANK };

// The rewards of the places down to `ladder`. The party ranking fills the first two lists, the member ranking the last.
struct BeeRankBracket {
  int ladder = 0;
  std::vector<ItemStack> holder_reward_item;
  std::vector<ItemStack> member_reward_item;
  std::vector<ItemStack> reward_item;
};
extern const std::map<BeeRankKind, std::vector<BeeRankBracket>> BEE_RANK_REWARD;

inline constexpr Number BEE_LIST_RANK_MIN_BEE_HOT = 3000;
inline constexpr Number BEE_LIST_RANK_MIN_MEMBER_HOT = 200;
inline constexpr Number BEE_MEMBER_RANK_MIN_BEE_HOT = 1000;
inline constexpr Number BEE_MEMBER_RANK_MIN_MEMBER_HOT = 200;

}  // namespace perlan::core

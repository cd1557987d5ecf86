// The academy's posts, statuses, limits and prices, and its star interviews and star advisers.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "base/number.h"

namespace perlan::core {

// A lower number is a higher post.
enum GuildPost : int { GUILD_MEMBER_TYPE_MASTER = 1, GUILD_MEMBER_TYPE_ELDERS, GUILD_MEMBER_TYPE_NORMAL };

constexpr bool IsValid(GuildPost post) { return post >= GUILD_MEMBER_TYPE_MASTER && post <= GUILD_MEMBER_TYPE_NORMAL; }

extern const std::map<GuildPost, std::string_view> POST_NAME;

// The server may also answer with a status of the host's, such as the one for a banned word.
enum GuildStatus : int {
  GUILD_COMMON_SUCESS = 0,
  GUILD_COMMON_ERROR,
  GUILD_NOT_EXIST,
  GUILD_ELDERS_MAX_LIMIT,
  CREATE_GUILD_NAME_EXIST,
  REQUEST_JOIN_GUILD_LIMIT,
  APPROVE_JOIN_GUILD_LIMIT,
  APPROVE_ALREADY_HANDLED,
  APPROVE_REFUSE_SUCCESS,
  APPROVE_JOIN_GUILD_LATE,
  QUIT_GUILD_MASTER_ONLY,
  KICK_OUT_GUILD_MASTER_NO_AUTH,
  INTERVIEW_NO_REWARD,
  INTERVIEW_REWARD_JOINDAY_LIMIT,
  ADVISER_GUILD_NOT_EXIST,
  ADVISER_FAVOR_LIMIT_ERROR,
};

inline constexpr int CREATE_GUILD_LEVEL_LIMIT = 35;
inline constexpr int JOIN_GUILD_LEVEL_LIMIT = 15;
inline constexpr int GUILD_ELDERS_MAX = 4;
inline constexpr Number CREATE_GUILD_COST_MONEY3 = 200;
inline constexpr Number GUILD_RENAME_COST_MONEY2 = 300;
// Seconds: from leaving to the next application, and between two requests for the ladder.
inline constexpr Number GUILD_JOIN_TIME_REFRESH = 24 * 3600;
inline constexpr Number GUILD_LADDER_REFRESH_TIME = 10;
// Lifts the limits of the day of joining.
inline constexpr bool GUILD_FUNCTION_DEBUG = false;

// Written hhmm in UTC+8, where a time before 800 is of the next morning. The end minute is outside.
inline constexpr int GUILD_WELFARE_SEND_START_TIME = 1800;
inline constexpr int GUILD_WELFARE_SEND_END_TIME = 760;
inline constexpr int GUILD_INTERVIEW_ADD_WELFARE_POINT = 10;

// The items that have a page of their own in the shop, for the goods they pay for.
struct GuildCostItem {
  int item_id = 0;
  std::string_view icon;
};
inline constexpr int ADVISER_REWARD_ITEM = 5006;
inline constexpr std::array<GuildCostItem, 1> GUILD_ITEM_EXCHANGE_ITEM_LIST{
    {{ADVISER_REWARD_ITEM, "image/ui/item/adviser_badge_size_1"}}};

inline constexpr int MAX_TALK_IN_INTERVIEW = 3;
inline constexpr int DAILY_INTERVIEW_NUM = 2;
inline constexpr Number INTERVIEW_CD_TIME = 1800;
inline constexpr Number CANCEL_INTERVIEW_CD_MONEY2 = 10;
inline constexpr Number INTERVIEW_REWARD_GUILDMONEY = 20;
// What a finished interview brings the academy, counted by the server: experience, and activity to the member too.
inline constexpr Number INTERVIEW_REWARD_GUILDEXP = 10;
inline constexpr Number INTERVIEW_REWARD_GUILDACTIVE = 5;

// What each member gets for a day on which the academy held `point` interviews.
struct InterviewRewardTier {
  int star = 0;
  int point = 0;
  Number guildmoney = 0;
  Number energy = 0;
};
inline constexpr std::array<InterviewRewardTier, 4> INTERVIEW_REWARD{
    {{1, 10, 10, 5}, {2, 25, 20, 10}, {3, 45, 35, 15}, {4, 70, 50, 20}}};

enum AdviserType : int { ADVISER_REWARD_ESTIMATE = 1, ADVISER_REWARD_STUDIO, ADVISER_REWARD_DATE };

constexpr bool IsValid(AdviserType type) { return type >= ADVISER_REWARD_ESTIMATE && type <= ADVISER_REWARD_DATE; }

struct AdviserStar {
  int id = 0;  // of the star's NPC
  std::string_view img;
  std::string_view reward_name;
  std::string_view reward_icon;
  Number reward = 0;
};
extern const std::map<AdviserType, AdviserStar> ADVISER_STAR;
// The assistance tasks that a favour ticket may start.
extern const std::map<AdviserType, std::vector<int>> ADVISER_TASK;

inline constexpr int CONSULTANT_GUILD_MAX = 10;
// The bonus rate of each place on an adviser's ladder.
extern const std::map<AdviserType, std::array<Number, CONSULTANT_GUILD_MAX>> ADVISER_REWARD;

// No academy's favour can be lowered below this.
inline constexpr Number ADVISER_FAVOR_LIMIT = 15000;
inline constexpr Number ADVISER_REFRESH_TIME = 2 * 3600;
inline constexpr Number ADVISER_LADDER_REFRESH_TIME = 10;

inline constexpr int ADVISER_ITEM_ADD_FAVOR_LIMIT = 5001;
inline constexpr int ADVISER_ITEM_ADD_FAVOR_TASK = 5002;
inline constexpr int ADVISER_ITEM_ADD_FAVOR_DIRECT = 5003;
inline constexpr int ADVISER_ITEM_SUB_FAVOR_LOW = 5004;
inline constexpr int ADVISER_ITEM_SUB_FAVOR_HIGH = 5005;

// By item, for each use: the favour added, the favour taken, the ADVISER_REWARD_ITEM given back, the welfare points.
extern const std::map<int, Number> ADVISER_ITEM_ADD_FAVOR;
extern const std::map<int, Number> ADVISER_ITEM_SUB_FAVOR;
extern const std::map<int, int> ADVISER_REWARD_ITEM_COUNT;
extern const std::map<int, int> GUILD_ADVISER_ADD_WELFARE_POINT;

}  // namespace perlan::core

// The actions and messages of star interviews.
#pragma once

#include "base/protocol.h"
#include "core/guild/views.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// The server sends a seed instead of the talks: s2cBeginInterview draws them from it, so both
// sides get the same list. The time becomes the interview's tbStartTime, which marks the talks as
// drawn.
struct InterviewStart {
  Seed seed = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("seed", seed);
    io.Required("time", time);
  }
};

// The sender states where the answer should lead, and c2sDoInterview refuses the choice when its
// own reckoning differs.
struct InterviewChoice {
  int selected = 0;    // from 1
  int next_index = 0;  // the number of the talk that follows this answer

  void Describe(auto& io) {
    io.Required("selected", selected);
    io.Required("next_index", next_index);
  }
};

struct InterviewPrize {
  std::optional<int> id;
  std::optional<int> count;

  void Describe(auto& io) {
    io.Optional("id", id);
    io.Optional("count", count);
  }
};

struct InterviewFinish {
  std::optional<InterviewPrize> reward_item;

  void Describe(auto& io) { io.Optional("reward_item", reward_item); }
};

// Amounts left out stay 0 and are not paid. An item is given when item_id is present, so
// item_count alone gives nothing.
struct InterviewDailyReward {
  int star = 0;
  Number guildmoney = 0;
  Number energy = 0;
  std::optional<int> item_id;
  int item_count = 0;

  void Describe(auto& io) {
    io.Optional("star", star);
    io.Optional("guildmoney", guildmoney);
    io.Optional("energy", energy);
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
  }
};

struct InterviewRewardAnswer {
  GuildStatus status = GUILD_COMMON_ERROR;
  std::optional<TimeStamp> time;
  std::optional<InterviewDailyReward> reward;

  void Describe(auto& io) {
    io.Optional("status", status);
    io.Optional("time", time);
    io.Optional("reward", reward);
    // The time is stored as tbRewardTime, which closes the day for further claims, so a reward may
    // not come without it.
    io.Check(time || !reward, "time", "missing");
  }
};

namespace action {
inline constexpr Action<int> BEGIN_INTERVIEW{"begin_interview"};
inline constexpr Action<InterviewChoice> DO_INTERVIEW{"do_interview"};
inline constexpr Action<> INTERVIEW_REWARD{"interview_reward"};
inline constexpr Action<> CANCEL_INTERVIEW_CD{"cancel_interview_cd"};
}  // namespace action

namespace message {
inline constexpr Message<InterviewStart> BEGIN_INTERVIEW{"begin_interview"};
// Answers the choice that ends the last talk; earlier choices take effect without a message.
inline constexpr Message<InterviewFinish> FINISH_INTERVIEW{"finish_interview"};
inline constexpr Message<GuildAnswer<InterviewRewardAnswer>> INTERVIEW_REWARD{"interview_reward"};
}  // namespace message

}  // namespace perlan::core

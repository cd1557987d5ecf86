// The actions and messages of film jobs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/constants.h"
#include "core/shared/completion.h"

namespace perlan::core {

// The two lines that the director will ask for.
using JobScriptPair = std::array<int, 2>;

// The server's answer to begin_job. s2cBeginJob copies the seed to nRandSeed and the time to
// tbStartTime, and from then on the job counts as started.
struct JobStart {
  Seed seed = 0;
  TimeStamp time;

  // A template, so it works with whatever io type offers these calls, and its body has to stay in
  // the header.
  void Describe(auto& io) {
    io.Required("seed", seed);
    io.Required("time", time);
  }
};

// What the company of a star, or of a friend, has earned.
struct JobInviteReward {
  std::optional<int> nStarId;
  std::optional<std::string> sFriend;
  std::optional<int> nRank;
  std::optional<Number> nFame;
  std::optional<Number> nFavor;  // before the speed-up
  std::optional<Number> nExp;

  // Any field may be absent; DropInviteReward reads a missing nFame or nFavor as 0.
  void Describe(auto& io) {
    io.Optional("nStarId", nStarId);
    io.Optional("sFriend", sFriend);
    io.Optional("nRank", nRank);
    io.Optional("nFame", nFame);
    io.Optional("nFavor", nFavor);
    io.Optional("nExp", nExp);
  }
};

// The reward is required, since s2cEndJob pays from it and not from its own reckoning. A missing
// invite counts as one without amounts, and it is read only for a job that has a star.
struct JobEnd {
  CompletionReward reward;
  std::optional<JobInviteReward> invite;

  void Describe(auto& io) {
    io.Required("reward", reward);
    io.Optional("invite", invite);
  }
};

struct QuickJobItem {
  int id = 0;
  int num = 0;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("num", num);
  }
};

struct QuickJobResult {
  Number cost_energy = 0;
  TimeStamp time;
  Number exp = 0;
  Number baby_exp_boy = 0;
  Number baby_exp_girl = 0;
  Number star = 0;
  Number reward_money1 = 0;
  std::vector<QuickJobItem> item;

  // Takes the concrete Fields, so unlike the templates above it can be defined in a source file.
  void Describe(Fields& io);
};

namespace action {
inline constexpr Action<int> ORDER_JOB{"order_job"};
inline constexpr Action<JobScriptPair> READ_JOB_SCRIPT{"read_job_script"};
inline constexpr Action<int> CHECK_JOB_SCRIPT{"check_job_script"};  // the right answers, 0 to 2
// Carries no job id, as the rule acts on the held job.
inline constexpr Action<> BEGIN_JOB{"begin_job"};
inline constexpr Action<int> DO_JOB{"do_job"};
inline constexpr Action<int> INVITE_JOB_STAR{"invite_job_star"};
inline constexpr Action<> CHAT_JOB_STAR{"chat_job_star"};
inline constexpr Action<> CHAT_JOB_BABY{"chat_job_baby"};
inline constexpr Action<> END_JOB{"end_job"};
inline constexpr Action<> QUIT_JOB{"quit_job"};
inline constexpr Action<> QUICK_JOB{"quick_job"};
}  // namespace action

namespace message {
// Shares its name with the action it answers; the namespaces keep the two constants apart.
inline constexpr Message<JobStart> BEGIN_JOB{"begin_job"};
inline constexpr Message<JobEnd> END_JOB{"end_job"};
// The second type is what the handler hands back: s2cQuickJob returns an optional AsyncDropId
// where the other handlers return a bool.
inline constexpr Message<QuickJobResult, AsyncDropId> QUICK_JOB{"quick_job"};
}  // namespace message

}  // namespace perlan::core

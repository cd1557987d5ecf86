// The actions and messages of recruitment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/constants.h"

namespace perlan::core {

struct RecruitQuery {
  void Describe(auto&) {}
};

struct RecruitMember {
  std::string account;
  std::string name;
  int level = 1;
  int rank = 1;
  Sex sex = PLAYER_FEMALE;
  int vip = 0;
  std::optional<std::string> portrait;
  std::optional<int> photo_frame;
  std::vector<int> wearing;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("level", level);
    io.Optional("rank", rank);
    io.Optional("sex", sex);
    io.Optional("vip", vip);
    io.Optional("portrait", portrait);
    io.Optional("photo_frame", photo_frame);
    io.Optional("wearing", wearing);
  }
};

struct RecruitRelation {
  std::optional<std::string> recruiter;
  std::vector<std::string> recruit_list;  // the player's juniors
  std::vector<RecruitMember> info;        // of all those
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("recruiter", recruiter);
    io.Optional("recruit_list", recruit_list);
    io.Optional("info", info);
    io.Optional("time", time);
  }
};

struct RecruitRewardClaim {
  int id = 0;

  void Describe(auto& io) { io.Required("id", id); }
};

struct RecruitRewardAnswer {
  bool status = false;  // granted
  int id = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Optional("status", status);
    io.Optional("id", id);
    io.Optional("time", time);
  }
};

// The senior applied to, or the junior to remove.
struct RecruitTarget {
  std::string account;

  void Describe(auto& io) { io.Required("account", account); }
};

// The other player of an application, and why it failed if it did.
struct RecruitOutcome {
  std::string account;
  std::string name;
  bool level_limit = false;
  bool count_limit = false;
  bool recruited = false;  // the junior has a recruiter already

  void Describe(auto& io) {
    io.Sparse("account", account);
    io.Sparse("name", name);
    io.Flag("level_limit", level_limit);
    io.Flag("count_limit", count_limit);
    io.Flag("recruited", recruited);
  }
};

// What the junior hears on applying.
struct RecruitedAnswer : RecruitOutcome {
  bool status = false;  // filed
  bool repeated = false;

  void Describe(auto& io) {
    RecruitOutcome::Describe(io);
    io.Optional("status", status);
    io.Flag("repeated", repeated);
  }
};

// What the senior hears on accepting an application.
struct RecruitDeal : RecruitOutcome {
  bool success = false;
  bool agree = false;  // the application's mail is to go

  void Describe(auto& io) {
    RecruitOutcome::Describe(io);
    io.Optional("success", success);
    io.Flag("agree", agree);
  }
};

struct RecruitRemoval {
  bool success = false;
  bool no_recruit = false;  // that player is not a junior of this one

  void Describe(auto& io) {
    io.Optional("success", success);
    io.Flag("no_recruit", no_recruit);
  }
};

namespace action {
inline constexpr Action<RecruitQuery> QUERY_RECRUIT{"query_recruit"};
inline constexpr Action<RecruitRewardClaim> RECRUIT_REWARD{"recruit_reward"};
inline constexpr Action<RecruitTarget> RECRUITED{"recruited"};
inline constexpr Action<RecruitTarget> REMOVE_RECRUIT{"remove_recruit"};
}  // namespace action

namespace message {
inline constexpr Message<RecruitRelation> QUERY_RECRUIT{"query_recruit"};
inline constexpr Message<RecruitRewardAnswer, AsyncDropId> RECRUIT_REWARD{"recruit_reward"};
inline constexpr Message<RecruitedAnswer> RECRUITED{"recruited"};
inline constexpr Message<RecruitRemoval> REMOVE_RECRUIT{"remove_recruit"};
inline constexpr Message<RecruitDeal> RECRUIT_DEAL{"recruit_deal"};
}  // namespace message

}  // namespace perlan::core

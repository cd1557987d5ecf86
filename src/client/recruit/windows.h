// The windows of recruitment.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

class RecruitApi {
 public:
  virtual ~RecruitApi() = default;
  // Draws the relation anew from the last answer.
  virtual void UpdateInfo() = 0;
};
struct RecruitArgs {
  std::optional<std::string> sAccount;  // the player to select
};
inline constexpr WindowId<RecruitArgs, RecruitApi> UI_RECRUIT{"UI_RECRUIT"};

inline constexpr WindowId<> UI_RECRUITED{"UI_RECRUITED"};

class RecruitRewardApi {
 public:
  virtual ~RecruitRewardApi() = default;
  virtual void UpdateRewardList(bool showReward) = 0;
};
inline constexpr WindowId<NoArgs, RecruitRewardApi> UI_RECRUIT_REWARD{"UI_RECRUIT_REWARD"};

}  // namespace perlan::client

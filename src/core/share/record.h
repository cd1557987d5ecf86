// The player's record of sharing pictures.
#pragma once

#include <map>

#include "base/lists.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

enum ShareKind : int {
  SHARE_DAILY_REWARD_SHARE = 1,  // studio photos and celebration pictures
  SHARE_DAILY_REWARD_JOB,        // job, date and magazine news
};

struct ShareState {
  TextSet tbUnlockedBackground;                                       // scene names
  std::map<ShareKind, DailyCount<Resets::OnOtherDay>> tbDailyReward;  // both kinds are always there

  // Over all kinds.
  int ClaimsOn(TimeStamp now) const {
    int claims = 0;
    for (const auto& [kind, count] : tbDailyReward) claims += count.On(now);
    return claims;
  }
};

}  // namespace perlan::core

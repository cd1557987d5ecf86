// The windows of achievements.
#pragma once

#include <optional>

#include "client/ui/window_id.h"
#include "core/achievement/record.h"

namespace perlan::client {

enum AchievePage : int { ACHIEVE_PAGE_NORMAL, ACHIEVE_PAGE_LIFE };

struct AchievementArgs {
  std::optional<AchievePage> nPageNo;  // without one, the first that has something to claim
  std::optional<int> nAchieveId;       // scrolled into view
};
inline constexpr WindowId<AchievementArgs> UI_ACHIEVEMENT{"UI_ACHIEVEMENT"};

inline constexpr WindowId<core::AchievementRecord> UI_ACHIEVENOTIFY{"UI_ACHIEVENOTIFY"};

}  // namespace perlan::client

// The player's record of achievements.
#pragma once

namespace perlan::core {

struct AchievementState {};

}  // namespace perlan::core

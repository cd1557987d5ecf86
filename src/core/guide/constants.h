// The steps and rewards of the newbie guide.
#pragma once

#include <string_view>

#include "base/number.h"

namespace perlan::core {

// The guide runs while the step is below this one.
inline constexpr int GUIDE_FINISHED = 55;
// From this step on a female player is shown the daily rewards.
inline constexpr int GUIDE_FEMALE_DAILYREWARD = 55;

// What the guide has the player buy, and what it gives her for her first shoot.
inline constexpr int GUIDE_COSTUME_ID = 190002;
inline constexpr int GUIDE_HAIR_ID = 340002;
inline constexpr int GUIDE_ESTIMATE_COSTUME_ID = 190003;
inline constexpr int GUIDE_ESTIMATE_SHOES_ID = 410003;

inline constexpr Number GUIDE_TRUN_OFF_TV_REWARD = 5;  // bound diamonds
inline constexpr std::string_view RESPECT_TASK_PROPERTY = "RespectPerlan";

}  // namespace perlan::core

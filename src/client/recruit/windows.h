// The windows of recruitment.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_RECRUIT{"UI_RECRUIT"};
inline constexpr WindowId<> UI_RECRUITED{"UI_RECRUITED"};
inline constexpr WindowId<> UI_RECRUIT_REWARD{"UI_RECRUIT_REWARD"};

}  // namespace perlan::client

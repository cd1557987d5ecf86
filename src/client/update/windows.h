// The windows of the data update.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_UPDATING{"UI_UPDATING"};
inline constexpr WindowId<> UI_UPGRADE_CONFIRM{"UI_UPGRADE_CONFIRM"};

}  // namespace perlan::client

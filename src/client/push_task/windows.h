// The windows of offered tasks.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_PUSHTASKINFO{"UI_PUSHTASKINFO"};
inline constexpr WindowId<> UI_PUSHTELDIALOG{"UI_PUSHTELDIALOG"};

}  // namespace perlan::client

// The windows of the mailbox.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_MSG{"UI_MSG"};

}  // namespace perlan::client

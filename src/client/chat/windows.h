// The windows of private chat.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_MESSAGECHAT{"UI_MESSAGECHAT"};

}  // namespace perlan::client

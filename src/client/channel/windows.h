// The windows of the chat channels and the marquee.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_CHANNELCHAT{"UI_CHANNELCHAT"};
inline constexpr WindowId<> UI_CHANNELHORN{"UI_CHANNELHORN"};
inline constexpr WindowId<> UI_CHAT_POP{"UI_CHAT_POP"};
inline constexpr WindowId<> UI_SYSTEMMSG{"UI_SYSTEMMSG"};

}  // namespace perlan::client

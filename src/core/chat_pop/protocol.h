// The actions and messages of the chat bubbles.
#pragma once

#include "base/protocol.h"

namespace perlan::core {

namespace action {
inline constexpr Action<int> BUY_CHAT_POP{"buy_chat_pop"};
inline constexpr Action<int> USE_CHAT_POP{"use_chat_pop"};
}  // namespace action

}  // namespace perlan::core

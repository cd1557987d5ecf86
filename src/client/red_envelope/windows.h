// The windows of red envelopes.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_FIXED_TIME_WELFARE{"UI_FIXED_TIME_WELFARE"};
inline constexpr WindowId<> UI_RED_INFO{"UI_RED_INFO"};
inline constexpr WindowId<> UI_RED_PACKET{"UI_RED_PACKET"};
inline constexpr WindowId<> UI_RED_SEND{"UI_RED_SEND"};

}  // namespace perlan::client

// The windows of the dress contest.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_DRESS_EXCHANGE{"UI_DRESS_EXCHANGE"};
inline constexpr WindowId<> UI_DRESS_RANK{"UI_DRESS_RANK"};
inline constexpr WindowId<> UI_DRESS_RECORD{"UI_DRESS_RECORD"};
inline constexpr WindowId<> UI_DRESS_VOTE{"UI_DRESS_VOTE"};

}  // namespace perlan::client

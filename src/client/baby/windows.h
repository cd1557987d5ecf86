// The windows of the children.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_BABYAVATAR{"UI_BABYAVATAR"};
inline constexpr WindowId<> UI_BABYAVATARDIY{"UI_BABYAVATARDIY"};
inline constexpr WindowId<> UI_CHANGE_BABYNAME{"UI_CHANGE_BABYNAME"};
inline constexpr WindowId<> UI_STARLESSON{"UI_STARLESSON"};

}  // namespace perlan::client

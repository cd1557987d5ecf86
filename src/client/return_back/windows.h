// The windows of returning players.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_RETURN{"UI_RETURN"};
inline constexpr WindowId<> UI_RETURN_MAIL{"UI_RETURN_MAIL"};

}  // namespace perlan::client

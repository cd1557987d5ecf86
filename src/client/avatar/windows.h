// The windows of the wardrobe and the make-up room.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_AVATAR{"UI_AVATAR"};
inline constexpr WindowId<> UI_AVATARDIY{"UI_AVATARDIY"};
inline constexpr WindowId<> UI_SUIT{"UI_SUIT"};
inline constexpr WindowId<> UI_SUIT_AVATAR{"UI_SUIT_AVATAR"};
inline constexpr WindowId<> UI_SUIT_AVATARDIY{"UI_SUIT_AVATARDIY"};
inline constexpr WindowId<> UI_WEARING{"UI_WEARING"};

}  // namespace perlan::client

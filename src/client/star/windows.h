// The windows of the stars.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_MESSAGE{"UI_MESSAGE"};
inline constexpr WindowId<> UI_MESSAGE_LIST{"UI_MESSAGE_LIST"};
inline constexpr WindowId<> UI_STARAVATAR{"UI_STARAVATAR"};
inline constexpr WindowId<> UI_STARAVATARDIY{"UI_STARAVATARDIY"};
inline constexpr WindowId<> UI_STARCONTACT{"UI_STARCONTACT"};
inline constexpr WindowId<> UI_STARNOTIFY{"UI_STARNOTIFY"};
inline constexpr WindowId<> UI_STAR_ITEM{"UI_STAR_ITEM"};
inline constexpr WindowId<> UI_STAR_LOVE_COSTUME{"UI_STAR_LOVE_COSTUME"};
inline constexpr WindowId<> UI_STAR_LOVE_RECORD{"UI_STAR_LOVE_RECORD"};

}  // namespace perlan::client

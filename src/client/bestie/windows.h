// The windows of besties.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_BESTIE{"UI_BESTIE"};
inline constexpr WindowId<> UI_BESTIE_LOG{"UI_BESTIE_LOG"};
inline constexpr WindowId<> UI_BESTIE_MEMBER{"UI_BESTIE_MEMBER"};
inline constexpr WindowId<> UI_BESTIE_PHOTO{"UI_BESTIE_PHOTO"};
inline constexpr WindowId<> UI_BESTIE_PHOTO_BG{"UI_BESTIE_PHOTO_BG"};
inline constexpr WindowId<> UI_BESTIE_PHOTO_EDIT{"UI_BESTIE_PHOTO_EDIT"};
inline constexpr WindowId<> UI_BESTIE_PREVIEW{"UI_BESTIE_PREVIEW"};
inline constexpr WindowId<> UI_BESTIE_SHOP{"UI_BESTIE_SHOP"};
inline constexpr WindowId<> UI_BESTIE_VIEW{"UI_BESTIE_VIEW"};

}  // namespace perlan::client

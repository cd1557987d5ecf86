// The windows of the party club.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_BEE{"UI_BEE"};
inline constexpr WindowId<> UI_BEE_ANSWER{"UI_BEE_ANSWER"};
inline constexpr WindowId<> UI_BEE_BUY_GAME_LOG{"UI_BEE_BUY_GAME_LOG"};
inline constexpr WindowId<> UI_BEE_CHAT{"UI_BEE_CHAT"};
inline constexpr WindowId<> UI_BEE_CREATE{"UI_BEE_CREATE"};
inline constexpr WindowId<> UI_BEE_FASHION{"UI_BEE_FASHION"};
inline constexpr WindowId<> UI_BEE_MEMBER{"UI_BEE_MEMBER"};
inline constexpr WindowId<> UI_BEE_QUESTION{"UI_BEE_QUESTION"};
inline constexpr WindowId<> UI_BEE_QUICKSPOT{"UI_BEE_QUICKSPOT"};
inline constexpr WindowId<> UI_BEE_RANK{"UI_BEE_RANK"};
inline constexpr WindowId<> UI_BEE_RECORD{"UI_BEE_RECORD"};
inline constexpr WindowId<> UI_BEE_SCENE{"UI_BEE_SCENE"};

}  // namespace perlan::client

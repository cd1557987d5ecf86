// The windows of the academy.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_GUILD{"UI_GUILD"};
inline constexpr WindowId<> UI_GUILD_ADVISER{"UI_GUILD_ADVISER"};
inline constexpr WindowId<> UI_GUILD_ADVISER_BAD{"UI_GUILD_ADVISER_BAD"};
inline constexpr WindowId<> UI_GUILD_ADVISER_HISTORY{"UI_GUILD_ADVISER_HISTORY"};
inline constexpr WindowId<> UI_GUILD_ADVISER_ITEM{"UI_GUILD_ADVISER_ITEM"};
inline constexpr WindowId<> UI_GUILD_ADVISER_LADDER{"UI_GUILD_ADVISER_LADDER"};
inline constexpr WindowId<> UI_GUILD_ADVISER_RECORD{"UI_GUILD_ADVISER_RECORD"};
inline constexpr WindowId<> UI_GUILD_CHANGENAME{"UI_GUILD_CHANGENAME"};
inline constexpr WindowId<> UI_GUILD_EXCHANGE_LIST{"UI_GUILD_EXCHANGE_LIST"};
inline constexpr WindowId<> UI_GUILD_HALL{"UI_GUILD_HALL"};
inline constexpr WindowId<> UI_GUILD_HOME{"UI_GUILD_HOME"};
inline constexpr WindowId<> UI_GUILD_MANAGE{"UI_GUILD_MANAGE"};
inline constexpr WindowId<> UI_GUILD_VIEW{"UI_GUILD_VIEW"};
inline constexpr WindowId<> UI_GUILD_WELFARE{"UI_GUILD_WELFARE"};

}  // namespace perlan::client

// The windows of logging in.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_CAPTCHA{"UI_CAPTCHA"};
inline constexpr WindowId<> UI_CREATEROLE{"UI_CREATEROLE"};
inline constexpr WindowId<> UI_LOGIN{"UI_LOGIN"};
inline constexpr WindowId<> UI_LOGIN_NIXA{"UI_LOGIN_NIXA"};
inline constexpr WindowId<> UI_MAINMENU{"UI_MAINMENU"};
inline constexpr WindowId<> UI_NOOPEN_MSG{"UI_NOOPEN_MSG"};
inline constexpr WindowId<> UI_NOTICE{"UI_NOTICE"};
inline constexpr WindowId<> UI_NOTICE_CONFIRM{"UI_NOTICE_CONFIRM"};
inline constexpr WindowId<> UI_ROLE_SELECT{"UI_ROLE_SELECT"};
inline constexpr WindowId<> UI_ZONELIST{"UI_ZONELIST"};

}  // namespace perlan::client

// The windows of logging in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/window_id.h"
#include "core/constants.h"

namespace perlan::client {

struct ZoneInfo;

inline constexpr WindowId<> UI_MAINMENU{"UI_MAINMENU"};

struct ZoneListArgs {
  std::function<void(const ZoneInfo& zone)> fnCallback;
};
inline constexpr WindowId<ZoneListArgs> UI_ZONELIST{"UI_ZONELIST"};

struct NoOpenMsgArgs {
  int nZone = 0;
  std::string sName;
  std::string sOpenTime;  // "2021-9-3 10:00:00"
};
inline constexpr WindowId<NoOpenMsgArgs> UI_NOOPEN_MSG{"UI_NOOPEN_MSG"};

struct NoticeEntry {
  std::string title;
  std::string content;

  void Describe(auto& io) {
    io.Optional("title", title);
    io.Optional("content", content);
  }
};

struct NoticeArgs {
  std::vector<NoticeEntry> tbList;
  std::optional<std::string> sTitle;  // nothing keeps the layout's own
};
inline constexpr WindowId<NoticeArgs> UI_NOTICE{"UI_NOTICE"};
inline constexpr WindowId<NoticeArgs> UI_NOTICE_CONFIRM{"UI_NOTICE_CONFIRM"};

struct CreateRoleArgs {
  core::Sex nSex = core::PLAYER_FEMALE;
  std::optional<std::string> sName;
  std::optional<int> nCostume;  // the rows are drawn anew in any case
};
inline constexpr WindowId<CreateRoleArgs> UI_CREATEROLE{"UI_CREATEROLE"};

struct CaptchaArgs {
  std::string sUrl;  // of the picture
};
inline constexpr WindowId<CaptchaArgs> UI_CAPTCHA{"UI_CAPTCHA"};

inline constexpr WindowId<> UI_ROLE_SELECT{"UI_ROLE_SELECT"};

// The development edition's own login. The host opens it.
inline constexpr WindowId<> UI_LOGIN{"UI_LOGIN"};

// A bound role's maker account; all absent for an empty form.
struct LoginNixaArgs {
  std::optional<std::string> user;
  std::optional<std::string> pw;
  std::optional<std::string> oem;
  std::optional<int> zone;
};
inline constexpr WindowId<LoginNixaArgs> UI_LOGIN_NIXA{"UI_LOGIN_NIXA"};

}  // namespace perlan::client

// The windows of private chat.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

// The window that opened the chat closes while it shows, and `fnReopen` opens it again with its own arguments.
struct MessageChatArgs {
  std::string sAccount;
  std::string sName;
  std::optional<WindowKey> sLastUI;
  Callback fnReopen;
};
inline constexpr WindowId<MessageChatArgs> UI_MESSAGECHAT{"UI_MESSAGECHAT"};

}  // namespace perlan::client

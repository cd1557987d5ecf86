// The windows of the chat channels and the marquee.
#pragma once

#include <optional>

#include "client/channel/messages.h"
#include "client/ui/window_id.h"

namespace perlan::client {

// The public page 0 or the academy page 1.
class ChannelChatApi {
 public:
  virtual ~ChannelChatApi() = default;
  virtual void ReloadTableView() = 0;
};
inline constexpr WindowId<std::optional<int>, ChannelChatApi> UI_CHANNELCHAT{"UI_CHANNELCHAT"};

class ChannelHornApi {
 public:
  virtual ~ChannelHornApi() = default;
  // Writes the counts of free horns and horn items again.
  virtual void SetHornCount() = 0;
};
inline constexpr WindowId<NoArgs, ChannelHornApi> UI_CHANNELHORN{"UI_CHANNELHORN"};

// The garden shop opens it with a way back to itself, which runs once the screen is closed.
struct ChatPopArgs {
  Callback fnReopen;
};
inline constexpr WindowId<ChatPopArgs> UI_CHAT_POP{"UI_CHAT_POP"};

inline constexpr WindowId<MarqueeEntry> UI_SYSTEMMSG{"UI_SYSTEMMSG"};

}  // namespace perlan::client

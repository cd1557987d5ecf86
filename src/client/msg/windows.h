// The windows of the mailbox.
#pragma once

#include "client/ui/window_id.h"
#include "core/player/mail.h"

namespace perlan::client {

class MsgApi {
 public:
  virtual ~MsgApi() = default;
  // Draws the page again after entries left it.
  virtual void RefreshPage(core::MsgPage page) = 0;
};
inline constexpr WindowId<NoArgs, MsgApi> UI_MSG{"UI_MSG"};

}  // namespace perlan::client

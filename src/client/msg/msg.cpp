#include "client/msg/msg.h"

#include "client/game.h"
#include "client/main_screen/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/constants.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/view.h"

namespace perlan::client {

// New mail only raises the count that the rule keeps; the mailbox asks for the list when it opens.
void Msg::Register() {
  game.protocol.AddRuleOnly(core::message::RECV_NEW_MSG);
  game.protocol.AddRuleOnly(core::message::REFRESH_MSG);
}

void Msg::OpenMsgNotifyUi() {
  if (core.me.GetPlayerSex() == core::PLAYER_FEMALE && core.me.GetGuideInfo() < GUIDE_MAILBOX_OPEN) return;
  if (game.ui.WindowVisible(UI_MSGNOTIFY)) return;
  game.ui.OpenWindow(UI_MSGNOTIFY);
}

bool Msg::RefreshMsg() { return static_cast<bool>(game.client.PostSync(core::action::REFRESH_MSG, Send::Now)); }

}  // namespace perlan::client

#include "client/channel/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Channel, Row(UI_SYSTEMMSG, SystemNotice{.sMsg = "服务器将于今晚维护"}), Row(UI_CHANNELCHAT, 0),
            Row(UI_CHANNELHORN), Row(UI_CHAT_POP));

}  // namespace perlan::client

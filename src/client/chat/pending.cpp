#include "client/chat/chat.h"

namespace perlan::client {

std::string Chat::FilterText(std::string_view text) const { return std::string(text); }

int Chat::GetUnreadChatCount() const { return 0; }

}  // namespace perlan::client

#include "client/chat/chat.h"

namespace perlan::client {

std::string Chat::FilterText(std::string_view text) const { return std::string(text); }

}  // namespace perlan::client

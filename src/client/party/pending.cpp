#include "client/party/party.h"

namespace perlan::client {

std::string_view Party::GetPartyScene(int) const { return {}; }

std::string Party::RandomStarChat(PartyChatKind) { return {}; }

}  // namespace perlan::client

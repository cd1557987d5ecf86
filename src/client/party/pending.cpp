/*
 * Defines three party lookups that ignore the tables and give empty results.
 */
#include "client/party/party.h"

namespace perlan::client {

std::string_view Party::GetPartyScene(int) const { return {}; }

std::string Party::GetPartyDesc(int) const { return {}; }

std::optional<int> Party::GetOrderedParty() const { return {}; }

}  // namespace perlan::client

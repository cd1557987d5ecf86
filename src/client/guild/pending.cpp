#include "client/guild/guild.h"

namespace perlan::client {

std::optional<std::string> Guild::GetAdviserBelong(AdviserType) const { return {}; }
bool Guild::ExchangeItem(ItemType, int, int) { return false; }

}  // namespace perlan::client

#include "client/guild/guild.h"

namespace perlan::client {

std::optional<std::string> Guild::GetAdviserBelong(AdviserType) const { return {}; }

}  // namespace perlan::client

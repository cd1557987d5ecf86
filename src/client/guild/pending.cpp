#include "client/guild/guild.h"

namespace perlan::client {

std::optional<std::string> Guild::GetAdviserBelong(AdviserType) const { return std::nullopt; }

}  // namespace perlan::client

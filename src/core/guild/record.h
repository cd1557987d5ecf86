// The player's record of academies.
#pragma once

namespace perlan::core {

struct GuildState {};

}  // namespace perlan::core

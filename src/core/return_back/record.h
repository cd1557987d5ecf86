// The player's record of returning players.
#pragma once

namespace perlan::core {

struct ReturnState {};

}  // namespace perlan::core

// The player's record of the party club.
#pragma once

namespace perlan::core {

struct BeeState {};

}  // namespace perlan::core

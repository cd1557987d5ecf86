// The player's record of star whispers.
#pragma once

namespace perlan::core {

struct StarMessageState {};

}  // namespace perlan::core

// The player's record of lesson stages.
#pragma once

namespace perlan::core {

struct StageState {};

}  // namespace perlan::core

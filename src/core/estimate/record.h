// The player's record of magazine shoots.
#pragma once

namespace perlan::core {

struct EstimateState {};

}  // namespace perlan::core

// The player's record of the dress contest.
#pragma once

namespace perlan::core {

struct DressState {};

}  // namespace perlan::core

// The player's record of children.
#pragma once

namespace perlan::core {

struct BabyState {};

}  // namespace perlan::core

// The player's record of presents.
#pragma once

namespace perlan::core {

struct PresentState {};

}  // namespace perlan::core

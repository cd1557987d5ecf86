// The player's record of besties.
#pragma once

namespace perlan::core {

struct BestieState {};

}  // namespace perlan::core

// The player's record of the mall and recharges.
#pragma once

namespace perlan::core {

struct IbShopState {};

}  // namespace perlan::core

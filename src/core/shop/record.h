// The player's record of costume shops, the random shop and the dye workshop.
#pragma once

namespace perlan::core {

struct ShopState {};

}  // namespace perlan::core

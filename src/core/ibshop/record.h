// The player's record of the mall. Its purchase counts are kept with the events.
#pragma once

#include <vector>

#include "core/shared/item_stack.h"

namespace perlan::core {

struct IbShopState {
  std::vector<ItemStack> tbSingleRechargeReward;  // given, and not shown yet; never saved
};

}  // namespace perlan::core

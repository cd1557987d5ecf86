// The player's record of items.
#pragma once

namespace perlan::core {

struct ItemState {};

}  // namespace perlan::core

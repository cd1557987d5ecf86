// The player's record of events, VIP and spending.
#pragma once

namespace perlan::core {

struct ActivityState {};

}  // namespace perlan::core

// The player's record of dates.
#pragma once

namespace perlan::core {

struct DateState {};

}  // namespace perlan::core

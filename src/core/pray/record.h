// The player's record of praying for a child.
#pragma once

namespace perlan::core {

struct PrayState {};

}  // namespace perlan::core

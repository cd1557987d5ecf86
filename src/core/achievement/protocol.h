// The action of achievements.
#pragma once

#include "base/protocol.h"

namespace perlan::core::action {

inline constexpr Action<int> ACHIEVE_UP{"achieve_up"};

}  // namespace perlan::core::action

// The actions of the newbie guide.
#pragma once

#include <optional>

#include "base/protocol.h"

namespace perlan::core::action {

inline constexpr Action<std::optional<int>> GUIDE_NEXT{"guide_next"};  // so many steps; one when absent
inline constexpr Action<> GUIDE_RESPECT{"guide_respect"};

}  // namespace perlan::core::action

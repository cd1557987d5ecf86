// The actions of sharing.
#pragma once

#include "base/protocol.h"
#include "core/share/record.h"

namespace perlan::core::action {

inline constexpr Action<ShareKind> SHARE_DAILY_REWARD{"share_daily_reward"};
inline constexpr Action<int> UNLOCK_SHARE_BG{"unlock_share_bg"};  // the background's row, from 1

}  // namespace perlan::core::action

// The actions and messages of VIP.
#pragma once

#include <optional>
#include <string>

#include "base/protocol.h"

namespace perlan::core {

namespace action {
inline constexpr Action<std::optional<int>> REWARD_VIP_PACK{"reward_vip_pack"};
inline constexpr Action<std::string> GET_VIP_RIGHT_TICKET{"get_vip_right_ticket"};
inline constexpr Action<int> GET_VIP_WELFARE{"get_vip_welfare"};
}  // namespace action

}  // namespace perlan::core

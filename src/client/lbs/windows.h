// The windows of profiles and nearby players.
#pragma once

#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_LBS{"UI_LBS"};
struct LbsDetailInfoArgs {
  std::string sAccount;
};
inline constexpr WindowId<LbsDetailInfoArgs> UI_LBSDETAILINFO{"UI_LBSDETAILINFO"};
inline constexpr WindowId<> UI_MODIFYINFO{"UI_MODIFYINFO"};
inline constexpr WindowId<> UI_PERSONALINFO{"UI_PERSONALINFO"};
inline constexpr WindowId<> UI_PHOTOVIEW{"UI_PHOTOVIEW"};

}  // namespace perlan::client

// The windows of the dye workshop.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_DYE_REWARD{"UI_DYE_REWARD"};
inline constexpr WindowId<> UI_RANDOM_SHOP{"UI_RANDOM_SHOP"};
inline constexpr WindowId<> UI_RANLIAO_BAG{"UI_RANLIAO_BAG"};
inline constexpr WindowId<> UI_RANLIAO_VIM{"UI_RANLIAO_VIM"};
inline constexpr WindowId<> UI_RANSE{"UI_RANSE"};
inline constexpr WindowId<> UI_RANSE_BAG{"UI_RANSE_BAG"};
inline constexpr WindowId<> UI_RANSE_TUJIAN{"UI_RANSE_TUJIAN"};

}  // namespace perlan::client

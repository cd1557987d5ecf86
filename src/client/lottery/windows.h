// The windows of draws and gift codes.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_CIRCLE_DRAW{"UI_CIRCLE_DRAW"};
inline constexpr WindowId<> UI_COST_LUCKY{"UI_COST_LUCKY"};
inline constexpr WindowId<> UI_EXHIBITION_DETAIL{"UI_EXHIBITION_DETAIL"};
inline constexpr WindowId<> UI_LOTTERY_EXHIBITION{"UI_LOTTERY_EXHIBITION"};
inline constexpr WindowId<> UI_LUCKYCARD{"UI_LUCKYCARD"};
inline constexpr WindowId<> UI_LUCKY_CAT{"UI_LUCKY_CAT"};
inline constexpr WindowId<> UI_PRESENTCODE{"UI_PRESENTCODE"};

}  // namespace perlan::client

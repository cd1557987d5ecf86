// The windows of the mini-games.
#pragma once

#include <vector>

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_CASUALGAME_BG{"UI_CASUALGAME_BG"};
inline constexpr WindowId<> UI_CASUALGAME_BONUS{"UI_CASUALGAME_BONUS"};
inline constexpr WindowId<> UI_CASUALGAME_COMMON{"UI_CASUALGAME_COMMON"};
// The lessons listed first; the callback runs when the list closes, unless the player went into a lesson from it.
struct CasualGameListArgs {
  std::vector<int> tbStageIds;
  Callback fnCallback;
};
inline constexpr WindowId<CasualGameListArgs> UI_CASUALGAME_LIST{"UI_CASUALGAME_LIST"};
inline constexpr WindowId<> UI_CASUALGAME_PAUSE{"UI_CASUALGAME_PAUSE"};
inline constexpr WindowId<> UI_CASUALGAME_RESULT{"UI_CASUALGAME_RESULT"};
inline constexpr WindowId<> UI_GAME1_QUESTION{"UI_GAME1_QUESTION"};
inline constexpr WindowId<> UI_GAME2_FIND_BY_SHADOW{"UI_GAME2_FIND_BY_SHADOW"};
inline constexpr WindowId<> UI_GAME3_FIND_BY_MODEL{"UI_GAME3_FIND_BY_MODEL"};
inline constexpr WindowId<> UI_GAME5_TICK_BUBBLES{"UI_GAME5_TICK_BUBBLES"};
inline constexpr WindowId<> UI_GAME6_MOVE_SLIDER{"UI_GAME6_MOVE_SLIDER"};

}  // namespace perlan::client

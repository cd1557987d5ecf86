// The windows of the reward pop-ups.
#pragma once

#include <string>
#include <vector>

#include "base/number.h"
#include "client/ui/window_id.h"

namespace perlan::client {

struct BonusEntry {
  std::string type;
  int id = 0;
  Number count = 0;
};

struct BonusArgs {
  std::vector<BonusEntry> tbList;
};
inline constexpr WindowId<BonusArgs> UI_BONUS{"UI_BONUS"};

inline constexpr WindowId<> UI_RECVREWARD{"UI_RECVREWARD"};
inline constexpr WindowId<> UI_REWARD{"UI_REWARD"};
inline constexpr WindowId<> UI_REWARD_SHOW{"UI_REWARD_SHOW"};

}  // namespace perlan::client

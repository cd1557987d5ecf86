// The current player's achievements.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeAchievements : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

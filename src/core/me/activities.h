// The current player's activities.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeActivities : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

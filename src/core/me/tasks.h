// The current player's tasks.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeTasks : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

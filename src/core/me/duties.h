// The current player's duties.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeDuties : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

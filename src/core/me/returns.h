// The current player's returns.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeReturns : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

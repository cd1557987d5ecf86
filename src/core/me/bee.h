// The current player's bee.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeBee : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

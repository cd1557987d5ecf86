// The current player's bestie.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeBestie : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

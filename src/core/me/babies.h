// The current player's babies.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeBabies : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

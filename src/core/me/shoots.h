// The current player's shoots.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeShoots : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

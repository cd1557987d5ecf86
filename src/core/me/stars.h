// The current player's stars.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeStars : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

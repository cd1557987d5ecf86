// The current player's stages.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeStages : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

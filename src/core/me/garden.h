// The current player's garden.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeGarden : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

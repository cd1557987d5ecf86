// The current player's parties.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeParties : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

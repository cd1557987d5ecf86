// The current player's guide.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeGuide : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

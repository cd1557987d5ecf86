// The current player's homes.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeHomes : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

// The current player's dye.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeDye : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

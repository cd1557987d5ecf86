// The current player's items.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeItems : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

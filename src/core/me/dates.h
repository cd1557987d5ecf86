// The current player's dates.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeDates : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

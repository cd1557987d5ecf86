// The current player's lottery.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeLottery : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

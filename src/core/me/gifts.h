// The current player's gifts.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeGifts : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

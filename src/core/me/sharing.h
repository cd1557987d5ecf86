// The current player's sharing.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeSharing : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

// The current player's profile.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeProfile : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

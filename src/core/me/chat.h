// The current player's chat.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeChat : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

// The current player's costumes.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeCostumes : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

// The current player's news.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeNews : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

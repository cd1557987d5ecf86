// The current player's relations.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeRelations : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

// The current player's jobs.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeJobs : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core

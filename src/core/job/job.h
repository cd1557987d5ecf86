// The rules of film jobs.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Job final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

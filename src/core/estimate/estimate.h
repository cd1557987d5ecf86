// The rules of magazine shoots.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Estimate final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of tasks.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Task final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of presents.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Present final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

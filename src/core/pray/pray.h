// The rules of praying for a child.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Pray final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

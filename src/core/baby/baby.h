// The rules of children.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Baby final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of lesson stages.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Stage final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

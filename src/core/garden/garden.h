// The rules of the garden.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Garden final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

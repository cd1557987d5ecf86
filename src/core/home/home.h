// The rules of homes and furniture.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Home final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

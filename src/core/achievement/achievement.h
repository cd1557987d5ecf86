// The rules of achievements.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Achievement final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

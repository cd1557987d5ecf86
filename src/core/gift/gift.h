// The rules of gift boxes.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Gift final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of pets.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Pet final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

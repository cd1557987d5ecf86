// The rules of the party club.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Bee final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

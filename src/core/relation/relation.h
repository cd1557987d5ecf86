// The rules of friends and encounters.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Relation final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

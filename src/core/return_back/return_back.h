// The rules of returning players.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Return final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

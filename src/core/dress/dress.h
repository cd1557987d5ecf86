// The rules of the dress contest.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Dress final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

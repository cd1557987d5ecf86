// The rules of academies.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Guild final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

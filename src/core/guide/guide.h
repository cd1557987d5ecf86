// The rules of the newbie guide.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Guide final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of items.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Item final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of dates.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Date final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

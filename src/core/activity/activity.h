// The rules of events, VIP and spending.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Activity final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

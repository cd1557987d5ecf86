// Magazine shoots.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Estimate final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

// Dates with stars.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Date final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

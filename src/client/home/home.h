// Homes and their furniture.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Home final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

// The garden.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Garden final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

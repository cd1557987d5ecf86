// Children.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Baby final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

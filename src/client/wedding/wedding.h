// The wedding.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Wedding final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

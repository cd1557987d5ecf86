// Praying for a child.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Pray final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

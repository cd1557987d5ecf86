// The dye workshop.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Dye final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

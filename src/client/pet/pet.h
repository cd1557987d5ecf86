// Pets.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Pet final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

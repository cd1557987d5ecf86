// The party club.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Bee final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

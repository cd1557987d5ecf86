// Presents between players.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Present final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

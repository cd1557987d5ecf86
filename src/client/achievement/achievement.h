// Achievements.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Achievement final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

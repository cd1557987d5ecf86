// Leaderboards.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Ladder final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

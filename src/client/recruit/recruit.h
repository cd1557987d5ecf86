// Recruiting juniors.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Recruit final : public Group {
 public:
  using Group::Group;

  // Recruitment rewards that can be claimed.
  int GetRewardCount() const;
};

}  // namespace perlan::client

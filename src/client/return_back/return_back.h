// Events for returning players.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Return final : public Group {
 public:
  using Group::Group;

  // What the returning-player events have to claim.
  int RewardActvityNum() const;
};

}  // namespace perlan::client

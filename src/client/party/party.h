// Star parties at home.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Party final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

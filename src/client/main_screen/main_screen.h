// The main screen and the player's panels.
#pragma once

#include "client/group.h"

namespace perlan::client {

class MainScreen final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

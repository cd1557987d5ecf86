// The main screen and the player's panels.
#pragma once

#include "client/group.h"

namespace perlan::client {

class MainScreen final : public Group {
 public:
  using Group::Group;

  // The left bar shows the button that boards the private plane.
  bool GetShowPlaneStatus() const;
};

}  // namespace perlan::client

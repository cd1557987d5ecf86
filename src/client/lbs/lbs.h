// Profiles, the photo album and nearby players.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Lbs final : public Group {
 public:
  using Group::Group;

  void ResetLocation();
};

}  // namespace perlan::client

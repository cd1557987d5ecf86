// Costumes: drawing figures, the wardrobe and the make-up room.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Avatar final : public Group {
 public:
  using Group::Group;

  void CheckNewCostumeStatus(bool force = false);
};

}  // namespace perlan::client

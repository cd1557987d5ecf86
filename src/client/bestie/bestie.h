// Besties.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Bestie final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

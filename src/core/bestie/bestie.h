// The rules of besties.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Bestie final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

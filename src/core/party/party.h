// The rules of star parties.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Party final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

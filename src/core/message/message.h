// The rules of star whispers.
#pragma once

#include "core/group.h"

namespace perlan::core {

class StarMessage final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of sharing pictures.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Share final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of the mall and recharges.
#pragma once

#include "core/group.h"

namespace perlan::core {

class IbShop final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

// The rules of costumes and outfits.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Avatar final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

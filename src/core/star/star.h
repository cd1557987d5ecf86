// The rules of stars, favour and marriage.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Star final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

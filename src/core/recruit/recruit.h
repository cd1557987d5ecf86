// The rules of recruitment.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Recruit final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

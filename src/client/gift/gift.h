// Gift boxes.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Gift final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

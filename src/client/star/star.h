// The stars.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Star final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

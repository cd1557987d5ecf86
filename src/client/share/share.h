// Sharing pictures to outside apps.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Share final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

// Items and the backpack.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Item final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

// The costume shops of the city.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Shop final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

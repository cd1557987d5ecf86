// The lessons' mini-games.
#pragma once

#include "client/group.h"

namespace perlan::client {

class CasualGame final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

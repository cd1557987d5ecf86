// The figures in a scene and their scripts.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Npc final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

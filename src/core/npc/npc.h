// The rules of the people who stand in scenes.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Npc final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core

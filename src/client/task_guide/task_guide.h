// Leads the player to the next step of a task.
#pragma once

#include "client/group.h"

namespace perlan::client {

class TaskGuide final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

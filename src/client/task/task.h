// Tasks.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Task final : public Group {
 public:
  using Group::Group;

  void Refresh();
};

}  // namespace perlan::client

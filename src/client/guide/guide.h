// The new-player guide.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Guide final : public Group {
 public:
  using Group::Group;

  void Refresh();
};

}  // namespace perlan::client

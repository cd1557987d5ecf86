// The window manager.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Ui final : public Group {
 public:
  using Group::Group;

  void Refresh() {}
};

}  // namespace perlan::client

// Tasks that offer themselves.
#pragma once

#include "client/group.h"

namespace perlan::client {

class PushTask final : public Group {
 public:
  using Group::Group;

  void Refresh();
};

}  // namespace perlan::client

// The mailbox.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Msg final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

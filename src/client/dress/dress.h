// The dress contest.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Dress final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client

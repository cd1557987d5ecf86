// The dress contest.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Dress final : public Group {
 public:
  using Group::Group;

  void CheckDressRank();
};

}  // namespace perlan::client

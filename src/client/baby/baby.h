// Children.
#pragma once

#include <vector>

#include "client/group.h"
#include "core/baby/protocol.h"
#include "core/constants.h"

namespace perlan::client {

class Baby final : public Group {
 public:
  using Group::Group;

  void CheckLevelup();
  std::vector<int> GetBabyWearing(Sex sex) const;
  // Checks the price, asks the server and tells how it went.
  bool AdoptSecondBaby(SecondAdoption type);
};

}  // namespace perlan::client

// The dress contest.
#pragma once

#include <vector>

#include "client/group.h"

namespace perlan::client {

class Dress final : public Group {
 public:
  using Group::Group;

  void CheckDressRank();
  // Offers the outfit as the contest entry, unless it is the entry already.
  void ChangeDress(const std::vector<int>& outfit);
};

}  // namespace perlan::client

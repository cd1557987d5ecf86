// The stars.
#pragma once

#include <vector>

#include "client/group.h"

namespace perlan::client {

class Star final : public Group {
 public:
  using Group::Group;

  void SetLoading(bool loading);
  bool CheckStarMsg(bool recompute = false);
  bool CheckCanStartMsg(bool recompute = false);
  std::vector<int> GetStarWearing(int starId) const;
};

}  // namespace perlan::client

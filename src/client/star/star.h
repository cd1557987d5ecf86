// The stars.
#pragma once

#include <string>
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
  // Sent at once; the rule's answer.
  bool SendWeddingCandy(int itemId, int count, const std::string& account);
};

}  // namespace perlan::client

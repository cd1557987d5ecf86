// The current player's step in the newbie guide.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeGuide : public Rules<MeGuide, CorePart> {
 public:
  using Rules::Rules;

  int GetGuideInfo() const;
  void SetGuideInfo(int step);
};

}  // namespace perlan::core

// The player's record of the newbie guide.
#pragma once

namespace perlan::core {

struct GuideState {
  int nGuideStatus = 0;  // the step

  void Describe(auto& io) { io.Optional("status", nGuideStatus); }
};

}  // namespace perlan::core

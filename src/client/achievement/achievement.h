// Achievements.
#pragma once

#include <string>

#include "client/group.h"

namespace perlan::client {

class Achievement final : public Group {
 public:
  using Group::Group;

  void SetLoading(bool loading);
  bool CanGetAchieveReward(bool recompute = false);
  std::string GetAchievePictures(int achievementId, int level) const;
};

}  // namespace perlan::client

#include "client/achievement/achievement.h"

namespace perlan::client {

void Achievement::SetLoading(bool) {}

bool Achievement::CanGetAchieveReward(bool) { return false; }

std::string Achievement::GetAchievePictures(int, int) const { return {}; }

}  // namespace perlan::client

/*
 * Defines five Achievement members that have no effect and answer with false or an empty string.
 */
#include "client/achievement/achievement.h"

namespace perlan::client {

void Achievement::Register() {}
void Achievement::OnEnterGame() {}
void Achievement::OnLeaveGame() {}
bool Achievement::CanGetAchieveReward(bool) { return false; }
std::string Achievement::GetAchievePictures(int, int) const { return {}; }

}  // namespace perlan::client

/*
 * Looks up the player's achievement records and hands reported progress to Achievement, packing
 * the value with an id, a scene or nothing.
 */
#include "core/achievement/achievement.h"
#include "core/rules.h"

namespace perlan::core {

const std::map<int, AchievementRecord>& MeAchievements::GetAchievement() const {
  return player().achievement->tbAchievement;
}

const AchievementRecord* MeAchievements::GetAchievement(int achieveId) const {
  return Find(GetAchievement(), achieveId);
}

bool MeAchievements::AddAchieve(AchieveClass achieveClass, Number value) {
  return core().Get<Achievement>().AddAchieve(achieveClass, {.value = value});
}

bool MeAchievements::AddAchieve(AchieveClass achieveClass, std::optional<int> id, Number value) {
  // The test for an id comes first, so an empty one returns false before it is read and
  // Achievement is not called.
  return id && core().Get<Achievement>().AddAchieve(achieveClass, {*id, value});
}

bool MeAchievements::AddAchieve(AchieveClass achieveClass, const std::string& scene, Number value) {
  return core().Get<Achievement>().AddAchieve(achieveClass, {scene, value});
}

}  // namespace perlan::core

// The current player's achievements.
#pragma once

#include <map>
#include <string_view>

#include "core/group.h"

namespace perlan::core {

enum AchieveClass : int;
struct AchievementRecord;

class MeAchievements : public Rules<MeAchievements, CorePart> {
 public:
  using Rules::Rules;

  const std::map<int, AchievementRecord>& GetAchievement() const;
  const AchievementRecord* GetAchievement(int achieveId) const;

  // Reports progress; AchieveClass says what each class takes. A bubble that names no achievement is refused.
  bool AddAchieve(AchieveClass achieveClass, Number value = 0);
  bool AddAchieve(AchieveClass achieveClass, std::optional<int> id, Number value);
  bool AddAchieve(AchieveClass achieveClass, const std::string& scene, Number value);
};

}  // namespace perlan::core

// The rules of achievements. Features report progress from inside their own rules, through AddAchieve of Me; the
// player claims a level once its target is reached.
#pragma once

#include <span>

#include "core/achievement/protocol.h"
#include "core/achievement/record.h"
#include "core/achievement/settings.h"
#include "core/group.h"

namespace perlan::core {

struct AchieveReport {
  std::optional<AchieveSubject> subject;
  Number value = 0;
};

class Achievement final : public Rules<Achievement> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 18;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // All for the current player's sex.
  const std::map<int, AchievementLevels>& GetAchievementSetting() const;
  const AchievementLevels* GetAchievementSetting(int achieveId) const;
  const AchievementLevel* GetAchievementSetting(int achieveId, int level) const;
  std::span<const AchievementLevel> GetAchieveClassSetting(AchieveClass achieveClass) const;

  // False when the class has no achievements or takes no reports.
  bool AddAchieve(AchieveClass achieveClass, const AchieveReport& report);
  // Reports again what the record shows, so that achievements added since the last login catch up.
  void AchieveRecover();

 private:
  bool c2sAchieveUp(TimeStamp now, int achieveId);
  void Reward(const AchievementLevel& level, TimeStamp now);
  void Advance(AchievementRecord& record, const AchievementLevel& next);

  bool AddPopAchieve(const AchieveReport& report);
  void Report(const AchievementLevel& row, const AchieveReport& report);
  void SetPoint(int achieveId, Number point);
  void RaisePoint(int achieveId, Number point);
  AchievementRecord* Touch(int achieveId);
  int CountShoots(int leastStars) const;
  int CountCostumes(AchieveClass achieveClass);

  void Restore(AchievementRecord record);
  void SeedLevelUp(int achieveId);

  const AchievementSettings& settings() const;
  std::map<int, AchievementRecord>& records();

  std::map<Sex, AchievementSettings> settings_;
};

}  // namespace perlan::core

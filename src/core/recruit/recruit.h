// The rules of recruitment: a senior player takes juniors and claims rewards as they level up. The server keeps the
// relation and decides who qualifies.
#pragma once

#include "core/group.h"
#include "core/recruit/protocol.h"
#include "core/recruit/record.h"
#include "core/recruit/settings.h"

namespace perlan::core {

class Recruit final : public Rules<Recruit> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 38;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::vector<RecruitLevelSetting>& GetRecruitLevelSetting() const { return levels_; }
  // The juniors that a player of that level may hold.
  int GetRecruitLevelSetting(int level) const;
  const std::vector<RecruitRewardSetting>& GetRecruitRewardSetting() const { return rewards_; }
  const RecruitRewardSetting* GetRecruitRewardSetting(int rewardId) const;

  // The zero stamp before the first.
  TimeStamp GetLastRemoveRecruitTime() const;
  // The seconds until a removal is free again; 0 when it is.
  Number GetRemoveRecruitWait(TimeStamp now) const;

 private:
  bool c2sQueryRecruit();
  bool s2cQueryRecruit();
  bool c2sRecruitReward(const RecruitRewardClaim& claim);
  std::optional<AsyncDropId> s2cRecruitReward(const RecruitRewardAnswer& answer);
  bool c2sRecruited();
  bool s2cRecruited();
  bool c2sRemoveRecruit(TimeStamp now, const RecruitTarget& junior);
  bool s2cRemoveRecruit(const RecruitRemoval& answer);

  bool IsUnclaimed(int rewardId) const;
  void TakeReward(const RecruitRewardSetting& reward, TimeStamp now);

  RecruitState& state();

  std::vector<RecruitLevelSetting> levels_;
  std::vector<RecruitRewardSetting> rewards_;
};

}  // namespace perlan::core

// The rules of sharing pictures to outside apps: the daily rewards and the studio's backgrounds.
#pragma once

#include <span>
#include <vector>

#include "core/group.h"
#include "core/share/protocol.h"
#include "core/share/record.h"
#include "core/share/settings.h"

namespace perlan::core {

class Share final : public Rules<Share> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 30;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::vector<ShareBackgroundSetting>& GetBackgroundSetting() const { return backgrounds_; }
  const std::vector<ShareStarSetting>& GetStarSetting() const { return stars_; }
  // The rewards of a day's first claim, its second and so on.
  std::span<const ShareRewardSetting> GetDailyRewardSetting(ShareKind kind) const;
  const ShareRewardSetting* GetDailyRewardSetting(ShareKind kind, int claim) const;
  // Null once the day's rewards are used up.
  const ShareRewardSetting* GetNextDailyReward(ShareKind kind, TimeStamp now) const;

 private:
  bool c2sShareDailyReward(TimeStamp now, ShareKind kind);
  bool c2sUnlockShareBg(TimeStamp now, int index);

  std::vector<ShareBackgroundSetting> backgrounds_;
  std::vector<ShareStarSetting> stars_;
  std::map<ShareKind, std::vector<ShareRewardSetting>> rewards_;
};

}  // namespace perlan::core

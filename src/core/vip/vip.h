// The rules of VIP: the level that the recharge total reaches, its packs, its daily tickets and welfare, and the free
// horns and garden whispers of each day.
#pragma once

#include "core/activity/record.h"
#include "core/activity/settings.h"
#include "core/group.h"
#include "core/vip/protocol.h"

namespace perlan::core {

// Today's free horns or whispers.
struct FreeUses {
  int used = 0;
  int allowed = 0;

  bool operator==(const FreeUses&) const = default;
};

class Vip final : public Rules<Vip> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 21;

  void Register(Sync& sync) override;
  void Init() override;

  // vip.cpp: the settings.
  const std::map<int, VipLevelSetting>& GetVipLevelSetting() const { return settings_.vipLevels; }
  const VipLevelSetting* GetVipLevelSetting(int level) const;
  const std::map<int, VipPackSetting>& GetVipPackSetting() const { return settings_.vipPacks; }
  const VipPackSetting* GetVipPackSetting(int level) const;
  const std::map<int, VipWelfareSetting>& GetVipWelfareSetting() const { return settings_.vipWelfares; }
  const VipWelfareSetting* GetVipWelfareSetting(int id) const;

  // rights.cpp
  int CalcVipLevel(Number recharge) const;
  const VipLevelSetting& GetOwnVipSetting() const;
  bool CheckShowVipdesc(int level, std::string_view right) const;
  // The tickets that may be claimed now.
  int CheckVipRightsTicket(std::string_view right, TimeStamp now) const;
  FreeUses GetDailyHorn(TimeStamp now) const;
  bool UseDailyHorn(TimeStamp now);
  void BackDailyHorn(TimeStamp sent);
  FreeUses GetDailyWhisper(TimeStamp now) const;
  bool UseDailyWhisper(TimeStamp now);
  void BackDailyWhisper(TimeStamp sent);

 private:
  bool c2sRewardVipPack(TimeStamp now, std::optional<int> wanted);
  bool c2sGetVipRightTicket(TimeStamp now, const std::string& right);
  bool c2sGetVipWelfare(TimeStamp now, int id);

  ActivityState& state();
  const ActivityState& state() const;

  VipSettings settings_;
};

}  // namespace perlan::core

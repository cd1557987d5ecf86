// The small daily rewards: the login reward, the monthly sign-in, reading, the daily activity points, the starter
// reward and the festival bubbles. GrantRewards hands out a settings row's reward list for the other groups too.
#pragma once

#include <span>

#include "core/activity/record.h"
#include "core/activity/settings.h"
#include "core/daily_reward/protocol.h"
#include "core/group.h"

namespace perlan::core {

class DailyReward final : public Rules<DailyReward> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 22;

  void Register(Sync& sync) override;
  void Init() override;

  // daily_reward.cpp: the settings.
  const std::map<int, LoginRewardSetting>& GetLoginRewardSetting() const { return settings_.loginRewards; }
  const LoginRewardSetting* GetLoginRewardSetting(int day) const;
  const std::map<int, DailyActiveSetting>& GetDailyActiveSetting() const { return settings_.dailyActives; }
  const DailyActiveSetting* GetDailyActiveSetting(int id) const;
  const DailyActiveSetting* GetDailyActiveSetting(std::string_view dailyType) const;
  const std::map<int, DailyActiveReward>& GetDailyActiveReward() const { return settings_.dailyActiveRewards; }
  const DailyActiveReward* GetDailyActiveReward(int id) const;
  const std::vector<FestivalActivitySetting>& GetFestivalActivitySetting() const { return settings_.festivals; }
  const FestivalActivitySetting* GetFestivalActivitySetting(TimeStamp now) const;

  // rewards.cpp
  const LoginRewardSetting* CalcLoginReward(TimeStamp now) const;
  const SigninMonth* GetDailySigninSettingTable(TimeStamp now) const;
  // Empty for a month without rows.
  std::vector<DailySigninSetting> GetDailySigninSettingList(TimeStamp now) const;
  // With the player's VIP doubling.
  std::optional<DailySigninSetting> CalcSigninReward(TimeStamp now, int day) const;
  // Whether that day of now's month is signed; without a day, today.
  bool IsSignedIn(TimeStamp now, std::optional<int> day = {}) const;
  bool CanRead(TimeStamp now) const;
  std::optional<std::string> GetBook() const;
  void GrantRewards(std::span<const RewardEntry> rewards, TimeStamp now);

 private:
  std::optional<LoginRewardSetting> c2sRewardLogin(TimeStamp now);
  std::optional<DailySigninSetting> c2sRewardSignin(TimeStamp now);
  std::optional<DailySigninSetting> c2sRewardReplenish(TimeStamp now, int day);
  std::optional<DailySigninSetting> RewardSignin(TimeStamp now, int day, bool replenish);
  bool c2sReadBook(TimeStamp now);
  bool c2sGetDailyActiveReward(TimeStamp now, int id);
  bool c2sGetStarterReward();

  // festival_pops.cpp
  bool c2sDoFestivalPop(TimeStamp now);

  ActivityState& state();
  const ActivityState& state() const;

  DailyRewardSettings settings_;
};

}  // namespace perlan::core

/*
 * Connects the daily reward actions to their rules and looks up the settings behind them. Init
 * loads these settings once; the player's progress is reached through state().
 */
#include "core/daily_reward/daily_reward.h"

#include "core/rules.h"

namespace perlan::core {

void DailyReward::Register(Sync& sync) {
  sync.Add(action::REWARD_LOGIN, this, &DailyReward::c2sRewardLogin);
  sync.Add(action::REWARD_SIGNIN, this, &DailyReward::c2sRewardSignin);
  sync.Add(action::REWARD_REPLENISH, this, &DailyReward::c2sRewardReplenish);
  sync.Add(action::READ_BOOK, this, &DailyReward::c2sReadBook);
  sync.Add(action::GET_DAILY_ACTIVE_REWARD, this, &DailyReward::c2sGetDailyActiveReward);
  sync.Add(action::GET_STARTER_REWARD, this, &DailyReward::c2sGetStarterReward);
  sync.Add(action::FESTIVAL_POP, this, &DailyReward::c2sDoFestivalPop);
}

void DailyReward::Init() { settings_ = DailyRewardSettings::Load(core()); }

const LoginRewardSetting* DailyReward::GetLoginRewardSetting(int day) const {
  return Find(settings_.loginRewards, day);
}

const DailyActiveSetting* DailyReward::GetDailyActiveSetting(int id) const { return Find(settings_.dailyActives, id); }

const DailyActiveSetting* DailyReward::GetDailyActiveSetting(std::string_view dailyType) const {
  // The map is keyed by id, so a search by type walks it in rising id order and takes the first
  // match.
  const auto* entry = FindIf(settings_.dailyActives, [&](const auto& row) { return row.second.type == dailyType; });
  // The search gives a pointer to a pair of key and row, or null, so it is checked before the
  // row's address is taken.
  return entry ? &entry->second : nullptr;
}

const DailyActiveReward* DailyReward::GetDailyActiveReward(int id) const {
  return Find(settings_.dailyActiveRewards, id);
}

const FestivalActivitySetting* DailyReward::GetFestivalActivitySetting(TimeStamp now) const {
  // Where two festivals overlap, the row that stands earlier in the list wins. Between festivals
  // the result is null.
  return FindIf(settings_.festivals,
                [&](const auto& row) { return Time::InDuringDate(now, row.start_date, row.end_date); });
}

// Fetched through player() at each call, as the record belongs to the player and not to this
// group. A reference shouldn't be kept beyond the rule that asked for it.
ActivityState& DailyReward::state() { return *player().activity; }
const ActivityState& DailyReward::state() const { return *player().activity; }

}  // namespace perlan::core

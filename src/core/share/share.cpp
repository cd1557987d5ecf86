/*
 * Pays the daily share rewards and unlocks studio backgrounds, keeping claims and unlocked scenes
 * in the player's share record. Init loads the reward rows by kind, and a claim picks its row from
 * the number of claims already counted for that day. Both actions check everything first and
 * change the record only once the reward is found or the price is paid.
 */
#include "core/share/share.h"

#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

struct SavedClaims {
  ShareKind id{};
  DailyCount<Resets::OnOtherDay> claims;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("num", claims.nCount);
    io.Optional("time", claims.tbTime);
  }
};

struct SavedShare {
  std::vector<SavedClaims> daily_reward;
  TextSet background;

  void Describe(auto& io) {
    io.Optional("daily_reward", daily_reward);
    io.Sparse("background", background);
  }
};

template <class Row>
std::vector<Row> LoadPictured(const SettingsReader& files, std::string_view path) {
  std::vector<Row> rows = files.Rows<Row>(path);
  // The files give a picture relative to this folder; the rows hold the longer path from here on.
  for (Row& row : rows) row.pic.insert(0, "image/ui/share/");
  return rows;
}

}  // namespace

void Share::Register(Sync& sync) {
  sync.Add(action::SHARE_DAILY_REWARD, this, &Share::c2sShareDailyReward);
  sync.Add(action::UNLOCK_SHARE_BG, this, &Share::c2sUnlockShareBg);
}

void Share::Init() {
  backgrounds_ = LoadPictured<ShareBackgroundSetting>(core().settings, "/common/share/background.csv");
  stars_ = LoadPictured<ShareStarSetting>(core().settings, "/common/share/star.csv");
  rewards_[SHARE_DAILY_REWARD_SHARE] = core().settings.Rows<ShareRewardSetting>("/common/share/share_daily_reward.csv");
  rewards_[SHARE_DAILY_REWARD_JOB] = core().settings.Rows<ShareRewardSetting>("/common/share/job_daily_reward.csv");
}

void Share::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedShare>();
  ShareState& state = *player().share;
  state.tbUnlockedBackground = save.background;
  // Both kinds are set up before the saved rows go over them, so a save that lacks one still
  // yields an empty count. If a kind is saved twice, the last row wins.
  state.tbDailyReward = {{SHARE_DAILY_REWARD_SHARE, {}}, {SHARE_DAILY_REWARD_JOB, {}}};
  for (const SavedClaims& row : save.daily_reward) state.tbDailyReward[row.id] = row.claims;
}

Value Share::OnSave(std::optional<TimeStamp>) const {
  const ShareState& state = core().Get<Me>().GetShareInfo();
  SavedShare save{.background = state.tbUnlockedBackground};
  for (const auto& [kind, claims] : state.tbDailyReward) save.daily_reward.push_back({kind, claims});
  return Encode(save);
}

std::span<const ShareRewardSetting> Share::GetDailyRewardSetting(ShareKind kind) const {
  const auto* rows = Find(rewards_, kind);
  return rows ? *rows : std::span<const ShareRewardSetting>();
}

const ShareRewardSetting* Share::GetDailyRewardSetting(ShareKind kind, int claim) const {
  const std::span<const ShareRewardSetting> rows = GetDailyRewardSetting(kind);
  return Nth(rows, claim);
}

// Claim numbers start at 1: after two claims today it asks for row 3, which is null when the kind
// has only two rows.
const ShareRewardSetting* Share::GetNextDailyReward(ShareKind kind, TimeStamp now) const {
  return GetDailyRewardSetting(kind, FindOr(core().Get<Me>().GetShareInfo().tbDailyReward, kind).On(now) + 1);
}

bool Share::c2sShareDailyReward(TimeStamp now, ShareKind kind) {
  // The row must be picked before the claim is counted, or the player would get the next one's
  // reward. The log's count, read after Add, includes this claim.
  const ShareRewardSetting* reward = GetNextDailyReward(kind, now);
  if (!reward) return false;

  auto& claims = player().share->tbDailyReward[kind];
  claims.Add(now);
  core().Get<Me>().AddMoney1(reward->reward_money1);
  core().Get<Me>().AddMoney2(reward->reward_money2);
  core().Get<Me>().AddEnergy(reward->reward_energy, true, now);
  core().RecordLog("daily_share_reward", {{"count", claims.nCount},
                                          {"money1", reward->reward_money1},
                                          {"money2", reward->reward_money2},
                                          {"energy", reward->reward_energy}});
  return true;
}

bool Share::c2sUnlockShareBg(TimeStamp now, int index) {
  TextSet& unlocked = player().share->tbUnlockedBackground;
  const ShareBackgroundSetting* background = Nth(backgrounds_, index);
  // Unlocks go by scene, not by row, so a second row with an unlocked scene is refused before
  // anything is paid.
  if (!background || unlocked.contains(background->scene)) return false;
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  if (base.nLevel < background->req_lv || base.nRank < background->req_rank) return false;
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(background->cost_money1, background->cost_money2, now);
  if (!spent) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  unlocked.insert(background->scene);
  // A free background is unlocked without a log entry. The amounts logged are those CostMoney
  // reports, not the row's prices.
  if (*spent != Spent{}) {
    core().RecordLog("buy_share_bg", {{"scene", background->scene},
                                      {"money1", spent->money1},
                                      {"money2", spent->money2},
                                      {"money3", spent->money3}});
  }
  return true;
}

}  // namespace perlan::core

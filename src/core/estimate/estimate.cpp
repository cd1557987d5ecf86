/*
 * Connects the shoot requests and answers to their handlers, loads themes and rewards, saves and
 * restores the player's shoots, and works out what a rated shoot pays. Init fills the tables that
 * the reward methods read, so it must run before them. In memory the history is a map by theme id,
 * while the save holds a list, so OnLoad and OnSave convert between the two.
 */
#include "core/estimate/estimate.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

struct SavedShoots {
  EstimateInfo info;
  std::vector<EstimateHistory> history;

  void Describe(auto& io) {
    io.Flag("deposit", info.bDeposit);
    io.Sparse("count", info.count.nCount);
    io.Optional("time", info.count.tbTime);
    io.Optional("lastid", info.nLastId);
    // Each entry carries its own nId, from which OnLoad rebuilds the keys of tbHistory.
    io.Sparse("history", history);
    io.Optional("current", info.tbCurrent);
  }
};

}  // namespace

void Estimate::Register(Sync& sync) {
  sync.Add(action::DEPOSIT_ESTIMATE, this, &Estimate::c2sDepositEstimate);
  sync.Add(action::ORDER_ESTIMATE, this, &Estimate::c2sOrderEstimate);
  sync.Add(action::READ_ESTIMATE_TIP, this, &Estimate::c2sReadEstimateTip);
  sync.Add(action::QUIT_ESTIMATE, this, &Estimate::c2sQuitEstimate);
  sync.Add(action::DO_ESTIMATE, this, &Estimate::c2sDoEstimate);
  sync.Add(action::END_ESTIMATE, this, &Estimate::c2sEndEstimate);
  sync.Add(action::QUICK_ESTIMATE, this, &Estimate::c2sQuickEstimate);
  sync.Add(action::BUY_ESTIMATE_TIP, this, &Estimate::c2sBuyEstimateTip);
  sync.Add(message::END_ESTIMATE, this, &Estimate::s2cEndEstimate, [this] { state().tbEndEstimateTime.reset(); });
  sync.Add(message::QUICK_ESTIMATE, this, &Estimate::s2cQuickEstimate, [this] { state().tbQuickEstimateTime.reset(); });
}

void Estimate::Init() {
  themes_ = core().settings.RowsBy("/common/estimate/estimate.csv", &EstimateTheme::id);
  fixRewards_ = LoadEstimateRewards(core().settings, "/common/estimate/fix_reward.csv");
  // Walks themes_, so the themes must be read first.
  for (const auto& [id, theme] : themes_) themeSettings_[id] = EstimateSetting::Load(core().settings, theme);
}

void Estimate::OnLoad(const Saved& saved) {
  const std::optional<SavedShoots> shoots = saved.Read<SavedShoots>();
  if (!shoots) return;
  EstimateInfo& info = core().Get<Me>().SetEstimateInfo(shoots->info);
  for (const EstimateHistory& entry : shoots->history) info.tbHistory[entry.nId] = entry;
}

Value Estimate::OnSave(std::optional<TimeStamp>) const {
  if (!state().tbEstimate) return {};
  // This is a copy, so moving the entries out below leaves the player's live history whole.
  SavedShoots shoots{.info = *state().tbEstimate};
  for (auto& [themeId, entry] : shoots.info.tbHistory) shoots.history.push_back(std::move(entry));
  Value record = Encode(shoots);
  // A record that encodes to an empty table is saved as no value, just as when the player has
  // none.
  return record.IsEmptyTable() ? Value() : std::move(record);
}

const EstimateSetting* Estimate::GetEstimateSetting(int themeId) const { return Find(themeSettings_, themeId); }

// The fixed reward comes every time; clear rewards are added only for stars above the earlier
// best. With 4 stars now and a best of 2, the rows for 3 and 4 count. Call it before the history
// takes in this result, or those rows drop out.
std::optional<EstimateReward> Estimate::GetEstimateReward() const {
  const EstimateShoot* shoot = core().Get<Me>().GetCurrentEstimate();
  const EstimateSetting* theme = shoot ? GetEstimateSetting(shoot->nId) : nullptr;
  if (!theme || shoot->nStar < 1) return std::nullopt;

  EstimateReward reward = GetFixReward(shoot->nStar);
  const EstimateHistory* history = core().Get<Me>().GetEstimateHistory(shoot->nId);
  for (const EstimateRewardRow& row : theme->clear_reward) {
    if (row.star > shoot->nStar || (history && row.star <= history->nMaxStar)) continue;
    reward.nEnergy += row.reward_energy;
    reward.nMoney1 += row.reward_money1;
    reward.nMoney2 += row.reward_money2;
    reward.nFame += row.fame;
  }
  return reward;
}

EstimateReward Estimate::GetFixReward(int star) const {
  const EstimateRewardRow& row = Require(Nth(fixRewards_, star), "a shoot has 1 to 5 stars");
  // Energy and money2 stay 0 here; GetEstimateReward can add them from the clear rewards.
  return {.nStar = star, .nMoney1 = row.reward_money1, .nFame = row.fame};
}

EstimateState& Estimate::state() { return *player().estimate; }
const EstimateState& Estimate::state() const { return *player().estimate; }

}  // namespace perlan::core

// The rules of magazine shoots, which only female players do: book a theme, dress for it, be rated and rewarded.
#pragma once

#include "core/estimate/protocol.h"
#include "core/estimate/record.h"
#include "core/estimate/settings.h"
#include "core/group.h"

namespace perlan::core {

class Estimate final : public Rules<Estimate> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 19;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, EstimateTheme>& GetEstimateList() const { return themes_; }
  const EstimateSetting* GetEstimateSetting(int themeId) const;

  // The best result among the theme's five-star or four-star groups, 0 when it has none; and the stars that an
  // outfit's faults cost. Without an outfit they rate what the player wears.
  int GetFiveStar(int themeId, const std::optional<WornList>& outfit = {}) const;
  int GetFourStar(int themeId, const std::optional<WornList>& outfit = {}) const;
  int GetDefectStar(int themeId, const std::optional<WornList>& outfit = {}) const;

  // Of the current shoot, once it is rated.
  std::optional<EstimateReward> GetEstimateReward() const;
  // What so many stars give every time.
  EstimateReward GetFixReward(int star) const;

  // Level, child and story.
  bool IsThemeOpen(const EstimateTheme& theme) const;
  int GetFreeShootsLeft(TimeStamp now) const;

 private:
  bool c2sDepositEstimate(TimeStamp now);
  bool c2sOrderEstimate(TimeStamp now, int themeId);
  bool c2sReadEstimateTip();
  bool c2sQuitEstimate();
  bool c2sDoEstimate(const ShootOutfit& outfit);
  bool c2sEndEstimate(TimeStamp now);
  bool c2sQuickEstimate(TimeStamp now, int themeId);
  bool c2sBuyEstimateTip(TimeStamp now, EstimateTip tip);
  bool s2cEndEstimate(const EstimateReward& reward);
  bool s2cQuickEstimate(const EstimateReward& reward);

  bool IsFemale() const;
  EstimateShoot* CurrentShoot();
  bool CanBook(TimeStamp now, int themeId) const;
  void Book(TimeStamp now, int themeId);
  bool CanChildWear(const WornList& outfit, const EstimateTheme& theme) const;
  int Rate(int themeId, const WornList& outfit) const;
  const EstimateRule& RuleOf(int themeId) const;
  std::set<int> PiecesOf(const std::optional<WornList>& outfit) const;
  void Settle(TimeStamp end, int stars, const EstimateReward& reward);

  EstimateState& state();
  const EstimateState& state() const;

  std::map<int, EstimateTheme> themes_;
  std::map<int, EstimateSetting> themeSettings_;
  EstimateRewardRows fixRewards_;
};

}  // namespace perlan::core

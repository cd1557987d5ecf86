// The rules of dates: entering a spot, the seeded rounds of bubbles with the star's events between them, the grade,
// and the celebrities' troubles.
#pragma once

#include <span>

#include "core/date/protocol.h"
#include "core/date/record.h"
#include "core/date/settings.h"
#include "core/group.h"

namespace perlan::core {

struct DueTrouble {
  const DateTroubleSetting* setting = nullptr;
  int number = 0;
};

class Date final : public Rules<Date> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 17;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // HOOKS

  const DateSetting* GetDateSetting(int starId) const;
  const DateStage* GetDateStage(int starId, int favorLevel) const;
  const SpotSetting* GetSpotSetting(int spotId) const;
  bool CheckDateSpot(int starId, int spotId) const;
  // For each spot, whether the star can be dated there.
  const std::map<int, bool>* GetDateSpotByStarId(int starId) const;

  const std::map<int, std::vector<DateTroubleSetting>>& GetTroubleSetting() const { return settings().troubles; }
  std::span<const DateTroubleSetting> GetTroubleSetting(int starId) const;
  const DateTroubleSetting* GetTroubleSetting(int starId, int number) const;
  // The troubles whose thanks hold a costume.
  std::vector<const DateTroubleSetting*> GetStarLoveCostume(int starId) const;
  // The trouble that is open, or reached and not opened yet.
  std::optional<DueTrouble> CheckNowTrouble(int starId) const;
  bool HasTroubleMaterials(const DateTroubleSetting& trouble) const;

  // Whether the friend may be asked to open a spot.
  bool CanSeekHelp(std::string_view account, TimeStamp now) const;

  // 0 without a limit; nothing when no date runs or its time is over.
  std::optional<Number> GetLeftTime(TimeStamp now) const;
  // Counts the progress that still lies on the ground too.
  bool CanFinishDate() const;
  // Of the running date, at the progress picked up.
  std::optional<CompletionReward> GetDateReward(TimeStamp now) const;

 private:
  bool c2sEnterDateSpot(TimeStamp now, const DateSpotEntry& entry);
  bool s2cEnterDateSpot(const std::optional<DateHelper>& helper);
  bool c2sBeginDate(TimeStamp now, int starId);
  bool s2cBeginDate(const DateStart& start);
  bool c2sDoDate(TimeStamp now, int popId);
  bool c2sChatDate(TimeStamp now, bool right);
  bool c2sEndDate(TimeStamp now);
  bool s2cEndDate(const CompletionReward& reward);
  bool c2sQuitDate();
  bool c2sQuickDate(TimeStamp now);
  bool c2sRefreshTrouble(TimeStamp now, int starId);
  bool c2sHelpStar(TimeStamp now, int starId);
  bool c2sRewardHonorarium(TimeStamp now, int starId);

  bool EnterSpot(int spotId, const DateHelper* helper);
  bool CanDate(int starId, int spotId) const;
  Number CalcMaxStar(int starId, int favorLevel) const;
  Number GetProgress(const DateRecord& date) const;
  QuickDateResult PlanQuickDate(const DateRecord& date, TimeStamp now) const;
  void RefreshPop(DateRecord& date) const;
  void DrawEvent(DateRecord& date) const;
  DateTroubleRecord* FindTrouble(int starId, DateTroubleStatus status);
  // The date, while it has begun and has time left.
  DateRecord* RunningDate(TimeStamp now);
  const DateStage& StageOf(const DateRecord& date) const;

  const DateSettings& settings() const { return settings_; }
  DateState& state();
  const DateState& state() const;

  DateSettings settings_;
};

}  // namespace perlan::core

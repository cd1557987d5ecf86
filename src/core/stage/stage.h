// The rules of the lesson mini-games. A game is paid for on entry and ranked by the score that the client reports; its
// reward comes with the server's answer. One that was under way at logout is refunded at the next login.
#pragma once

#include "core/group.h"
#include "core/stage/protocol.h"
#include "core/stage/record.h"
#include "core/stage/settings.h"

namespace perlan::core {

// One of the two is 0.
struct StageCost {
  Number cash = 0;
  Number diamonds = 0;

  bool operator==(const StageCost&) const = default;
};

class Stage final : public Rules<Stage> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 29;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, StageSetting>& GetStageSetting() const { return settings_.stages; }
  const StageSetting* GetStageSetting(int stageId) const;
  // Null before the game is over, and for rank 0.
  const StageRankSetting* GetStageRewardSetting(const CurrentStage& play) const;
  // Both give nothing for a stage that does not exist.
  std::optional<StageCost> GetStageCost(int stageId, TimeStamp now) const;
  std::optional<int> CalcStageRank(int stageId, int difficulty, bool quick, Number score) const;

 private:
  bool c2sEnterStage(TimeStamp now, int stageId);
  bool c2sLeaveStage(TimeStamp now, const StageReport& report);
  bool c2sQuitStage(int tips);
  bool c2sQuickStage(TimeStamp now, const QuickStageOrder& order);
  bool s2cLeaveStage(const std::optional<StageDrop>& drop);
  bool s2cQuickStage(const QuickStageAnswer& answer);

  bool CanEnter(int stageId) const;
  bool Enter(int stageId, Number extraDiamonds, TimeStamp now);
  bool CanEnd(int tips) const;
  void CountPlay(int stageId, int tips);
  void CountFinish(int stageId);
  bool DoneLeaveStage(const StageDrop& drop);
  void Teach(const StageRankSetting& reward, TimeStamp now);
  void LogFinish(const CurrentStage& play, const StageDrop& drop) const;

  StageState& state();
  const StageState& state() const;

  StageSettings settings_;
};

}  // namespace perlan::core

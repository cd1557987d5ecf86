/*
 * Gives read access to the player's stage attributes, stage history and current stage.
 */
#include "core/rules.h"
#include "core/stage/record.h"

namespace perlan::core {

const StageAttrib& MeStages::GetStageAttrib() const { return player().stage->tbStageAttrib; }

const std::map<int, StageHistory>& MeStages::GetStageHistory() const { return player().stage->tbStageHistory; }

// Null when the history has no entry for that stage.
const StageHistory* MeStages::GetStageHistory(int stageId) const { return Find(GetStageHistory(), stageId); }

const CurrentStage* MeStages::GetCurrentStage() const { return Peek(player().stage->tbCurrentStage); }

}  // namespace perlan::core

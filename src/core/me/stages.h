// The current player's lesson mini-games.
#pragma once

#include <map>

#include "core/group.h"

namespace perlan::core {

// Forward declarations are enough because the methods below hand out only references and pointers;
// code that reads a member must include the type's full definition.
struct CurrentStage;
struct StageAttrib;
struct StageHistory;

class MeStages : public Rules<MeStages, CorePart> {
 public:
  using Rules::Rules;

  const StageAttrib& GetStageAttrib() const;
  const std::map<int, StageHistory>& GetStageHistory() const;
  const StageHistory* GetStageHistory(int stageId) const;
  const CurrentStage* GetCurrentStage() const;
};

}  // namespace perlan::core

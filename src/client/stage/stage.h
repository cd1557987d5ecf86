// The poster of the lessons' stage actions.
#pragma once

#include "base/number.h"
#include "client/group.h"

namespace perlan::client {

class Stage final : public Group {
 public:
  static constexpr int SLOT = 31;
  using Group::Group;

  // First of the leave hooks: a game under way closes on the client alone.
  void OnLeaveGame() override;

  // Each returns whether the rule accepted.
  bool EnterStage(int nStageId);
  bool LeaveStage(bool bQuick, Number nScore, int nTipNum);
  bool QuitStage(int nTipNum);
};

}  // namespace perlan::client

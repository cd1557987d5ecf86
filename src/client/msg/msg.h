// The mailbox.
#pragma once

#include "client/group.h"
#include "client/reward/windows.h"

namespace perlan::client {

class Msg final : public Group {
 public:
  using Group::Group;

  void OpenMsgNotifyUi();
  // Queues the reward pop-up.
  void SignReward(const RewardRecord& reward, Callback after = {});
  // The next queued reward pop-up opens a moment after the last one closed.
  void OpenRewardTimer();
};

}  // namespace perlan::client

// The mailbox.
#pragma once

#include "client/group.h"
#include "client/reward/windows.h"

namespace perlan::client {

class Msg final : public Group {
 public:
  using Group::Group;

  // The notification bar, unless it is open or the guide hasn't reached the mailbox.
  void OpenMsgNotifyUi();
  // Asks the server for the mailbox at once. False while an answer is awaited.
  bool RefreshMsg();
  // The stars' text messages whose next line is due.
  int GetUnreadStarMessageCount() const;
  // Queues the reward pop-up.
  void SignReward(const RewardRecord& reward, Callback after = {});
  // The next queued reward pop-up opens a moment after the last one closed.
  void OpenRewardTimer();
};

}  // namespace perlan::client

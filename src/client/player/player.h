// The player's controller: recovery, level-ups, rewards and notifications.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Player final : public Group {
 public:
  using Group::Group;

  bool IsInGame() const;
  void PushNotification();
  void CancelNotification();
};

}  // namespace perlan::client

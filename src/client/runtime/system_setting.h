// The player's preferences on this device.
#pragma once

#include "base/codec.h"

namespace perlan::client {

struct SystemSetting {
  Number music = 1;
  Number sfx = 1;
  bool push = true;         // local notifications
  bool skip_intro = false;  // the intro video has been seen to its end
  bool chat_tips = true;
  bool animation = false;  // gift effects of system messages
  bool present = true;     // gift messages in the marquee
  bool new_costume = true;
  bool task_guide = true;
  bool downloading_upgrade_package = false;
  bool RequireUpgrade = false;

  static SystemSetting FromValue(const Value& saved, const Place& place);
  Value ToValue() const;
};

}  // namespace perlan::client

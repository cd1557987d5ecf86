// The player's record of whispers, kisses and greetings.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/shared/daily_count.h"
#include "core/whisper/protocol.h"

namespace perlan::core {

// A whisper that the player has bought, or that a task or an event has opened.
struct MessageThread {
  std::vector<std::string> tbLabel;     // the lines said so far
  std::optional<TimeStamp> tbLastTime;  // of the last line or the opening; gone after the final line
};

struct MessageRecord {
  std::optional<TimeStamp> tbKissTime;
  DailyCount<Resets::OnOtherDay> tbGreet;
  std::map<int, MessageThread> tbMsgList;
  std::map<int, int> tbCurMsg;  // each star's current whisper
};

struct StarMessageState {
  MessageRecord tbMessage;
  std::map<int, ActivityWhisper> tbActivityStarMsg;  // pushed after each login, never saved
};

}  // namespace perlan::core

// What is said in a phone call, and how the call ended.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/task/constants.h"

namespace perlan::client {

struct PhoneLine {
  std::string sTalkMsg;
  std::string sReply;
  std::optional<std::string> sVoice;
};

// A star's text message. Only the first line is shown.
struct MessageCallInfo {
  std::vector<PhoneLine> dialog_info;
};

enum PushCallType { PUSHTASK_TYPE_PUSHTASK, PUSHTASK_TYPE_CALLAGAIN };

// What the agent says, with the labels of the player's one or two answers.
struct PushLine {
  std::string sTalkMsg;
  std::string sAccept;
  std::string sReject;
};

// An agent's offer of push tasks.
struct PushCallInfo {
  struct Opening : PushLine {
    PushCallType nType = PUSHTASK_TYPE_PUSHTASK;
    Number nCost = 0;  // the diamonds that end the cooldown, when the player calls again
  };
  struct Offer : PushLine {
    int nTaskId = 0;
    std::optional<std::string> sAccept_talk;
    std::optional<std::string> sAccept_answer;
    std::optional<std::string> sTime;
  };

  core::PushType nRandom = core::TASK_PUSH_JOB;  // of the offers
  std::optional<core::PushType> nPushType;       // that the call was made for
  Opening tbOpening;
  std::vector<Offer> tbTasks;
  PushLine tbAccept;
  PushLine tbLoopover;
  PushLine tbReject;
};

using CallInfo = std::variant<std::vector<PhoneLine>, MessageCallInfo, PushCallInfo>;

enum MessageChoice { MESSAGE_VIEW = 1, MESSAGE_IGNORE };

// Empty after a plain call, and after one that was broken off.
struct CallResult {
  std::optional<core::PushType> nRandom;  // without a task: every offer was declined
  std::optional<int> nTaskId;
  std::optional<MessageChoice> nChoice;
};
using CallCallback = std::function<void(const CallResult&)>;

}  // namespace perlan::client

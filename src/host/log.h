// Where the game's notes, warnings and operation log go.
#pragma once

#include <string_view>

#include "base/value.h"

namespace perlan::host {

// What a warning reports. A note is for a developer; each other kind is something that came from outside and was
// dropped because this side could not take it, which a sound peer never sends.
enum class WarningKind {
  Note,
  UnknownAction,      // an action that no rule handles
  UnreadableAction,   // an action whose data or time stamp does not decode
  FailedRule,         // an action whose rule threw, which logs its player out unsaved
  UnknownMessage,     // a server message that no rule or handler takes
  UnreadableMessage,  // a server message whose data does not decode
};

class Log {
 public:
  virtual ~Log() = default;

  virtual void Print(std::string_view line) = 0;
  virtual void Warning(std::string_view line, WarningKind kind) = 0;
  void Warning(std::string_view line) { Warning(line, WarningKind::Note); }

  // One entry of the operation log. A side that keeps none leaves this as it is.
  virtual void RecordLog(std::string_view /*event*/, const Record& /*record*/) {}
};

}  // namespace perlan::host

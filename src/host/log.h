// Where the game's notes, warnings and operation log go.
#pragma once

#include <string_view>

#include "base/value.h"

namespace perlan::host {

class Log {
 public:
  virtual ~Log() = default;

  virtual void Print(std::string_view line) = 0;
  virtual void Warning(std::string_view line) = 0;

  // One entry of the operation log. A side that keeps none leaves this as it is.
  virtual void RecordLog(std::string_view /*event*/, const Record& /*record*/) {}
};

}  // namespace perlan::host

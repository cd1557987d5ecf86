// The pause that must lie between two actions of one kind.
#pragma once

#include <optional>

#include "common/time.h"

namespace perlan::core {

// True also when there was no last time.
inline bool HasPassed(Number seconds, std::optional<TimeStamp> last, TimeStamp now) {
  return !last || Time::CalcTimeStampDiff(now, *last) >= seconds;
}

}  // namespace perlan::core

// The three clocks, and repeating timers.
#pragma once

#include <optional>

#include "base/time_stamp.h"

namespace perlan::host {

class Clock {
 public:
  virtual ~Clock() = default;

  // The server clock runs on from the given stamp until it is stopped, and then stands still.
  virtual void StartServerTime(TimeStamp from) = 0;
  virtual void StopServerTime() = 0;
  virtual TimeStamp GetServerTime() const = 0;

  // The device's own clock, in seconds since 1970. The player can set it.
  virtual Number GetDeviceTime() const = 0;
  // Seconds since the app started.
  virtual Number GetProcessTime() const = 0;

  // Calls OnTimer with the returned id every so many seconds, until that answers false. 0 means the next tick.
  virtual int AddTimer(Number interval) = 0;
  // Restarts the countdown.
  virtual void ResetTimer(int id, std::optional<Number> interval) = 0;
};

}  // namespace perlan::host

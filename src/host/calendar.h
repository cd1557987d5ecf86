// The Gregorian calendar in UTC. Client and server must agree on which Friday begins week 0.
#pragma once

#include "base/time_stamp.h"

namespace perlan::host {

class Calendar {
 public:
  virtual ~Calendar() = default;

  // A field beyond its range carries over: month 13 is January of the next year.
  virtual TimeStamp MakeTime(const CalendarTime& time) const = 0;

  // Fills nYear to nMsec.
  virtual CalendarTime BuildTime(TimeStamp stamp) const = 0;
};

}  // namespace perlan::host

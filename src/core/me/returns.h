// The current player's return period, after a long absence.
#pragma once

#include "core/group.h"

namespace perlan::core {

struct ReturnAbsence {
  int days = 0;                   // away; the player is returning only while this is above 0
  TimeStamp start;                // of the return period
  Number secondsBeforeLogin = 0;  // from that start to the current login
};

struct SeriesLoginDay {
  int day = 0;         // the next to claim; when all are taken, the last
  bool taken = false;  // every day is taken
  int loginDays = 0;
};

class MeReturns : public Rules<MeReturns, CorePart> {
 public:
  using Rules::Rules;

  ReturnAbsence GetReturnLeaveDay(TimeStamp now) const;
  SeriesLoginDay GetSeriesLoginDay(int eventId, TimeStamp now) const;
  void SetSeriesLoginReward(int eventId, int day, TimeStamp now);
};

}  // namespace perlan::core

// The return period of a player who came back after a long absence.
#pragma once

#include <map>
#include <optional>

#include "base/time_stamp.h"

namespace perlan::core {

// The days that a period runs, its start day included, and the level from which it counts.
inline constexpr int RETURN_RUN_DAY = 7;
inline constexpr int RETURN_LIMIT_LEVEL = 10;

// The last day claimed of one series of login rewards.
struct SeriesLoginProgress {
  TimeStamp tbGetRewardTime;
  int nGetRewardDay = 0;
};

struct ReturnRecord {
  TimeStamp tbLeaveTime;
  TimeStamp tbStartTime;
  int nLoginDay = 1;  // grows only at a login, never at midnight
  TimeStamp tbLastLoginTime;
  std::map<int, SeriesLoginProgress> tbSeriesLogin;  // by event
};

struct ReturnState {
  std::optional<ReturnRecord> tbReturn;
};

}  // namespace perlan::core

// The player's record of recruitment. Who recruited whom is known only to the server.
#pragma once

#include <map>
#include <optional>

#include "base/time_stamp.h"
#include "base/value.h"
#include "core/shared/busy_flag.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct RecruitInfo {
  std::map<int, TimeStamp> tbReward;  // when each reward was claimed
};

// The removal of a junior that waits for the server.
struct PendingRemoval {
  TimeStamp time;
  Spent spent;
  Record logEntry;
};

struct RecruitState {
  RecruitInfo tbRecuitInfo;
  std::optional<TimeStamp> tbLastRemoveRecruitTime;

  // Never saved.
  BusyFlag bQueryRecruit;
  BusyFlag bRecruitReward;
  BusyFlag bRecruited;
  std::optional<PendingRemoval> tbRemoveRecruitRcd;
};

}  // namespace perlan::core

// The player's record of the lesson mini-games.
#pragma once

#include <map>
#include <optional>

#include "base/time_stamp.h"
#include "core/shared/daily_count.h"
#include "core/shared/spent.h"

namespace perlan::core {

// What lessons teach and film jobs ask for.
struct StageAttrib {
  int nWisdom = 0;
  int nBeauty = 0;
  int nElegance = 0;
  int nActing = 0;

  void Describe(auto& io) {
    io.Sparse("wisdom", nWisdom);
    io.Sparse("beauty", nBeauty);
    io.Sparse("elegance", nElegance);
    io.Sparse("acting", nActing);
  }
};

struct StageHistory {
  Number nTopScore = 0;
  int nDifficulty = 1;
  int nTotalFinish = 0;  // at the current difficulty
  int nDailyNum = 0;     // plays and hints on the day of tbLastTime
  int nDailyTip = 0;
  std::optional<TimeStamp> tbLastTime;  // of the last entry or quick finish

  int PlaysOn(TimeStamp now) const { return IsNewDay(tbLastTime, now, Resets::OnOtherDay) ? 0 : nDailyNum; }
  int TipsOn(TimeStamp now) const { return IsNewDay(tbLastTime, now, Resets::OnOtherDay) ? 0 : nDailyTip; }
};

// A game that is over and waits for the item that the server rolls.
struct StageResult {
  int nDifficulty = 1;
  int nRank = 0;
  TimeStamp tbTimestamp;
  std::optional<Number> nScore;   // absent for a quick finish
  std::optional<Spent> passCost;  // when it was passed for diamonds
  std::optional<int> quick_type;
};

struct CurrentStage {
  int nStageId = 0;
  Spent cost;  // of the entry; for a quick finish, of the finish too
  std::optional<StageResult> result;
};

struct StageState {
  StageAttrib tbStageAttrib;
  std::map<int, StageHistory> tbStageHistory;  // one for every stage
  std::optional<CurrentStage> tbCurrentStage;
};

}  // namespace perlan::core

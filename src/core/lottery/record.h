// The player's record of the fortune-card lottery.
#pragma once

#include <map>
#include <optional>

#include "base/time_stamp.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct LotteryStatus {
  std::optional<TimeStamp> tbLastTime;      // of the request whose result was applied last
  std::optional<TimeStamp> tbLastFreeTime;  // of the last request that was free by the day or by the clock
  int nProgress = 0;                        // cards of the player's own constellation
  int nTotalNum = 0;                        // accepted requests; a ten-card draw counts one
};

// A draw that is paid for and waits for the server's cards.
struct LotterySession {
  int nType = 0;
  int nAstro = 0;
  TimeStamp tbTime;
  bool bDailyFree = false;
  bool bAstroFree = false;
  std::optional<int> nCostItem;
  std::optional<Spent> spent;
};

struct LotteryState {
  std::map<int, LotteryStatus> tbLotteryStatus;    // one for every type
  std::optional<LotterySession> tbLotterySession;  // never saved
};

}  // namespace perlan::core

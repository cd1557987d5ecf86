// The player's record of dates.
#pragma once

#include <map>
#include <optional>

#include "base/lists.h"
#include "core/shared/bubbles.h"
#include "core/shared/busy_flag.h"
#include "core/shared/completion.h"

namespace perlan::core {

// What a quick date paid and dropped, for the scene to drop the same.
struct QuickDateResult {
  Number cost_energy = 0;
  Number cost_money1 = 0;
  TimeStamp time;
  Number exp = 0;
  Number fame = 0;
  Number star = 0;
  Number favor = 0;
  Number chat_reward_fame = 0;
  Number chat_reward_exp = 0;
  Number chat_reward_favor = 0;
};

// Only the spot counts until the date begins. From then on it has either bubbles or a waiting event.
struct DateRecord {
  int nSpotId = 0;
  std::optional<TimeStamp> tbStartTime;
  int nStarId = 0;
  int nFavorLevel = 0;  // at the beginning; it selects the stage of the whole date
  Number nStar = 0;     // the progress picked up
  Number nMaxStar = 0;
  Seed nRandSeed = 0;
  int nGroup = 0;  // rounds finished
  std::optional<PopMap> tbPop;
  std::optional<int> nEvent;
  std::optional<Number> nCostMoney1;
  std::optional<QuickDateResult> QuickDateReward;  // never saved

  void Describe(Fields& io);
};

struct DateHistory : GradeHistory {
  int nStarId = 0;

  void Describe(Fields& io);
};

// The friends whose rank has opened a spot on the day of `tbLastTime`.
struct DateSeekHelpRecord {
  std::optional<TimeStamp> tbLastTime;
  int nSeekHelpNum = 0;
  TextSet tbSeekHelpList;

  void Describe(Fields& io);
};

enum DateTroubleStatus : int {
  DATE_TROUBLE_STATUS_REQUIRE = 1,   // the star needs help and can't be dated
  DATE_TROUBLE_STATUS_REQUIRE_DONE,  // helped; the thanks wait
  DATE_TROUBLE_STATUS_REWARD_DONE,   // thanked; the next date settles it
  DATE_TROUBLE_STATUS_DONE,
};

constexpr bool IsValid(DateTroubleStatus status) {
  return status >= DATE_TROUBLE_STATUS_REQUIRE && status <= DATE_TROUBLE_STATUS_DONE;
}

// A celebrity's latest trouble.
struct DateTroubleRecord {
  int nStarId = 0;
  int nTroubleNo = 1;
  DateTroubleStatus nStatus = DATE_TROUBLE_STATUS_REQUIRE;
  std::optional<TimeStamp> tbTime;  // of the last change

  void Describe(Fields& io);
};

struct DateState {
  std::optional<DateRecord> tbCurrentDate;
  std::map<int, DateHistory> tbDateHistory;
  DateSeekHelpRecord tbDateSeekHelp;
  std::map<int, DateTroubleRecord> tbDateTrouble;

  // Never saved.
  BusyFlag bBeginDateBusy;
  std::optional<TimeStamp> tbEndDateTime;  // of an end that waits for the server
};

}  // namespace perlan::core

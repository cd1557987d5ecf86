// The player's record of magazine shoots.
#pragma once

#include <map>
#include <optional>

#include "core/avatar/constants.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

inline constexpr int ESTIMATE_STAR_MAX = 5;

struct EstimateShoot {
  int nId = 0;
  bool bTips = false;  // the briefing was heard
  int nStar = 0;       // 0 until rated
  std::optional<WornList> tbWearing;
  std::optional<WornList> tbBabyWearing;

  void Describe(auto& io) {
    io.Required("id", nId);
    io.Flag("tips", bTips);
    io.Sparse("star", nStar);
    io.Optional("wearing", tbWearing);
    io.Optional("baby_wearing", tbBabyWearing);
    io.Check(nStar >= 0 && nStar <= ESTIMATE_STAR_MAX, "star", "out of range");
  }
};

struct EstimateHistory {
  int nId = 0;
  int nStar = 0;  // of the last shoot
  int nMaxStar = 0;
  std::optional<TimeStamp> tbTime;
  std::optional<WornList> tbCostume;  // the outfit of the best result
  std::optional<WornList> tbBabyCostume;
  bool bMoreTips = false;
  bool bMostTips = false;

  void Describe(auto& io) {
    io.Required("id", nId);
    io.Required("star", nStar);
    if (io.reading()) nMaxStar = nStar;
    io.Optional("maxstar", nMaxStar);
    io.Optional("time", tbTime);
    io.Optional("costume", tbCostume);
    io.Optional("baby_costume", tbBabyCostume);
    io.Flag("moretips", bMoreTips);
    io.Flag("mosttips", bMostTips);
  }
};

// Free shoots booked on the day of the last booking.
struct EstimateCount : DailyCount<Resets::OnOtherDay> {};

struct EstimateInfo {
  bool bDeposit = false;  // an extra shoot is paid for and not booked yet
  EstimateCount count;
  std::optional<int> nLastId;
  std::map<int, EstimateHistory> tbHistory;
  std::optional<EstimateShoot> tbCurrent;
};

struct EstimateState {
  std::optional<EstimateInfo> tbEstimate;

  // Of the requests that wait for their answers. Never saved.
  std::optional<TimeStamp> tbEndEstimateTime;
  std::optional<TimeStamp> tbQuickEstimateTime;
};

}  // namespace perlan::core

// Energy and search points, and how they come back over time.
#pragma once

#include "core/group.h"
#include "core/player/constants.h"

namespace perlan::core {

// The seconds to the next point of each stock that is recovering.
struct RecoverTime {
  std::optional<Number> nEnergyTime;
  PerSearch<std::optional<Number>> tbSearchTime;
};

class MeEnergy : public Rules<MeEnergy, CorePart> {
 public:
  using Rules::Rules;

  // The maximum plus a running potion's points. Without a time no potion counts.
  Number GetEnergyLimit(std::optional<TimeStamp> now) const;

  // A forced grant ignores the limit. With `since`, the higher of the limits then and now holds.
  bool AddEnergy(Number amount, bool forced, std::optional<TimeStamp> now, std::optional<TimeStamp> since = {});
  // Costing 0 starts the clock after the limit has risen.
  bool CostEnergy(Number amount, TimeStamp now);
  bool AddSearch(SearchType type, Number amount);
  bool CostSearch(SearchType type, TimeStamp now);

  // Credit the points that have come back; false when there are none. A running speed-up event counts from then on.
  bool RecoverEnergy(TimeStamp now);
  // The same at a login, which takes up no new speed-up event: the client hears of the events only after its login,
  // so a speed-up taken up here would count on the server alone.
  bool RecoverEnergyAtLogin(TimeStamp now);
  bool RecoverSearch(TimeStamp now, SearchType type);
  RecoverTime CalcRecoverTime(TimeStamp now) const;

 private:
  bool CreditRecoveredEnergy(TimeStamp now, bool takeUpEvents);
};

}  // namespace perlan::core

// Timed speed-ups and doublings, from potions and from events. There is at most one of each kind and source.
#pragma once

#include "core/group.h"
#include "core/player/constants.h"

namespace perlan::core {

struct Recovered {
  Number points = 0;
  TimeStamp clock;  // moved on by whole intervals
};

struct RunningPotion {
  Number rate = 0;
  Number secondsLeft = 0;
};

class MeAccelerations : public Rules<MeAccelerations, CorePart> {
 public:
  using Rules::Rules;

  // The rate of one source, or the sum of all, that run at that time.
  Number CheckAcceleration(AccelerationKind kind, std::optional<AccelerationOrigin> source, TimeStamp now) const;
  std::optional<RunningPotion> GetItemAccelerationInfo(AccelerationKind kind, TimeStamp now) const;

  // False for a rate of 0 or less, and while one of that kind and source runs: they neither stack nor extend.
  bool AddAcceleration(AccelerationKind kind, AccelerationOrigin source, Number rate, TimeStamp end, TimeStamp now,
                       std::optional<TimeStamp> start = {});
  // Forgets those that have ended.
  void CleanupAcceleration(AccelerationKind kind, TimeStamp now);

  // The points that a clock has earned, with the speed-ups of that kind.
  Recovered CalcRecover(AccelerationKind kind, Number interval, TimeStamp since, TimeStamp now) const;
};

}  // namespace perlan::core

// A count that starts again each day. Reading it stores nothing, so screens may ask too.
#pragma once

#include <optional>

#include "common/time.h"

namespace perlan::core {

// Whether a count is forgotten only when the day has moved on, or also when the clock says an earlier day.
enum class Resets { OnLaterDay, OnOtherDay };

inline bool IsNewDay(std::optional<TimeStamp> last, TimeStamp now, Resets resets) {
  if (!last) return true;
  const int days = Time::CompareDay(now, *last);
  return resets == Resets::OnLaterDay ? days > 0 : days != 0;
}

template <Resets RESETS>
struct DailyCount {
  int nCount = 0;
  std::optional<TimeStamp> tbTime;  // of the last counting

  // The rule for a record that keeps such a count among fields of its own, under names of its own.
  static int On(int count, std::optional<TimeStamp> last, TimeStamp now) {
    return IsNewDay(last, now, RESETS) ? 0 : count;
  }
  int On(TimeStamp now) const { return On(nCount, tbTime, now); }
  void Add(TimeStamp now, int count = 1) { *this = {On(now) + count, now}; }

  // A record that saves it under other names lists the two members itself.
  void Describe(auto& io) {
    io.Optional("count", nCount);
    io.Optional("time", tbTime);
  }
};

}  // namespace perlan::core

// How many cards the player drew on each of the last days, which events sum over their periods.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeLottery : public Rules<MeLottery, CorePart> {
 public:
  using Rules::Rules;

  // A ten-draw type counts under its single-draw type.
  void AddLotteryCount(int type, TimeStamp now, int count = 1);
  // From the day of `first` to the day of `last`. Only the last LOTTERY_RECORD_MAX_DAY days are remembered.
  int GetLotteryCount(int type, TimeStamp first, TimeStamp last) const;
};

}  // namespace perlan::core

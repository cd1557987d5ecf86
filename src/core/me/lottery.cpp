/*
 * Files draws under their logic day and sums them over a span of days, dropping old days at each
 * addition.
 */
#include "core/lottery/lottery.h"

#include "core/activity/constants.h"
#include "core/activity/record.h"
#include "core/rules.h"

namespace perlan::core {

void MeLottery::AddLotteryCount(int type, TimeStamp now, int count) {
  if (const LotterySetting* setting = core().Get<Lottery>().GetLotterySetting(type))
    type = setting->belong.value_or(type);
  auto& days = player().activity->tbLotteryCountRecord[type];
  const int today = Time::GetLogicDay(now);
  days[today].tbTime = now;
  days[today].nCount += count;
  // Were the maximum 30 and today day 100, days up to 70 would go and 71 to 100 stay.
  days.erase(days.begin(), days.upper_bound(today - LOTTERY_RECORD_MAX_DAY));
}

// Takes the type that draws are filed under, as it doesn't follow `belong` itself. Both end days
// count in full.
int MeLottery::GetLotteryCount(int type, TimeStamp first, TimeStamp last) const {
  const auto* days = Find(player().activity->tbLotteryCountRecord, type);
  if (!days) return 0;
  int count = 0;
  for (const auto& [day, drawn] : *days) {
    if (day >= Time::GetLogicDay(first) && day <= Time::GetLogicDay(last)) count += drawn.nCount;
  }
  return count;
}

}  // namespace perlan::core

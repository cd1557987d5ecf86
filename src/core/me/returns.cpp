/*
 * Works out whether the player is in a return period and which login reward comes next.
 * GetReturnLeaveDay decides on the period, and GetSeriesLoginDay builds on its answer.
 */
#include "core/me/returns.h"

#include "common/time.h"
#include "core/core.h"
#include "core/player/player_info.h"
#include "core/return_back/return_back.h"

namespace perlan::core {

ReturnAbsence MeReturns::GetReturnLeaveDay(TimeStamp now) const {
  const std::optional<ReturnRecord>& period = player().return_back->tbReturn;
  if (!period || Time::CompareDay(now, period->tbStartTime) >= RETURN_RUN_DAY) return {};
  if (player().tbBaseAttrib.nLevel < RETURN_LIMIT_LEVEL) return {};
  // A player who left on day 10 and came back on day 40 has been away 30 days.
  return {Time::CompareDay(period->tbStartTime, period->tbLeaveTime), period->tbStartTime,
          Time::CalcTimeStampDiff(period->tbLastLoginTime, period->tbStartTime)};
}

SeriesLoginDay MeReturns::GetSeriesLoginDay(int eventId, TimeStamp now) const {
  // Also guards the dereference below, since days is 0 when there is no period.
  if (GetReturnLeaveDay(now).days <= 0) return {};
  const ReturnRecord& period = *player().return_back->tbReturn;
  const int claimed = FindOr(period.tbSeriesLogin, eventId).nGetRewardDay;
  // With 7 rewards, 2 claimed gives day 3, and 7 claimed gives day 7 as taken.
  if (claimed >= Count(core().Get<Return>().GetSeriesLoginSetting(eventId))) return {claimed, true, period.nLoginDay};
  return {claimed + 1, false, period.nLoginDay};
}

void MeReturns::SetSeriesLoginReward(int eventId, int day, TimeStamp now) {
  // With no return record, value() throws.
  player().return_back->tbReturn.value().tbSeriesLogin[eventId] = {now, day};
}

}  // namespace perlan::core

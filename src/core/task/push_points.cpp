/*
 * Spends and refills the stored points that push tasks cost, and prices the skipping of a wait.
 * Everything works on the per-type entries of tbPushTaskStatus, which OnLoad must have filled with
 * their limits. CostPushTask checks nothing itself, so CanCostPushTask has to hold first. Spending
 * starts a recovery clock, and c2sRecoverPushTask later turns the time on it into points.
 */
#include "core/activity/activity.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

Number RecoverInterval(PushType type) { return *Nth(TASK_PUSH_TASK_RECOVER_INTERVAL, type); }

bool HasDayTurned(const PushTaskStatus& status, TimeStamp now) {
  return status.tbLastTime && IsNewDay(status.tbLastTime, now, Resets::OnOtherDay);
}

}  // namespace

// nTimes is reset only by the next use, so yesterday's 5 is still stored today and has to be read
// as 0 here.
int PushTaskStatus::TimesOn(TimeStamp now) const { return HasDayTurned(*this, now) ? 0 : nTimes; }

const PushTaskStatus& Task::GetPushTaskStatus(PushType type) const { return state().tbPushTaskStatus.at(type); }

const PushTaskLimit& Task::GetPushTaskLimit(PushType type, int level) const {
  const auto* byLevel = Find(tables_.PushTaskSetting, type);
  return Require(byLevel ? Find(*byLevel, level) : nullptr,
                 Text("/common/task/push_task.csv: no row for level ", level));
}

int Task::GetPushTaskDailyCap(PushType type, TimeStamp now) const {
  return GetPushTaskStatus(type).nMaxTimes +
         (type == TASK_PUSH_ESTIMATE ? core().Get<Activity>().CalcEventExtraTaskNum(now) : 0);
}

bool Task::CanCostPushTask(PushType type, TimeStamp now) const {
  const PushTaskStatus& status = GetPushTaskStatus(type);
  return status.nCount >= 1 && status.TimesOn(now) < GetPushTaskDailyCap(type, now);
}

void Task::CostPushTask(PushType type, TimeStamp now) {
  PushTaskStatus& status = state().tbPushTaskStatus[type];
  // Must come before tbLastTime is overwritten below, since the old stamp tells whether the day
  // has turned.
  if (HasDayTurned(status, now)) status.nTimes = status.nActivity = 0;
  --status.nCount;
  // With nMaxTimes at 10, the 11th use of the day is the first to count as an event's.
  if (++status.nTimes > status.nMaxTimes) ++status.nActivity;
  status.tbCdTime.reset();
  status.tbLastTime = now;
  // A clock that already runs is left alone, or each use would throw away the time gathered
  // towards the next point.
  if (!status.tbRecoverTime && status.nCount < status.nMaxCount) status.tbRecoverTime = now;
}

bool Task::c2sRecoverPushTask(TimeStamp now, PushType type) {
  PushTaskStatus& status = state().tbPushTaskStatus[type];
  const int missing = status.nMaxCount - status.nCount;
  // The clock is not saved, which is why a login fills the store.
  std::optional<TimeStamp> clock = status.tbRecoverTime;
  // With 3 points missing, 2 earned are added and the clock runs on; 3 or more fill the store and
  // stop it. Without a clock all 3 come at once. The clock is a copy, so a call that earns nothing
  // changes no state.
  const int earned = clock ? FloorToInt(Time::UpdateRealTimer(*clock, now, RecoverInterval(type)).count) : missing;
  if (missing <= 0 || earned <= 0) return false;

  status.nCount += std::min(earned, missing);
  status.tbRecoverTime = earned < missing ? clock : std::nullopt;
  return true;
}

void Task::RecoverTask(TimeStamp now) {
  for (const PushType type : PUSH_TYPES) c2sRecoverPushTask(now, type);
}

std::map<PushType, Number> Task::CalcPushTaskRecoverTime(TimeStamp now) const {
  std::map<PushType, Number> seconds;
  for (const auto& [type, status] : state().tbPushTaskStatus) {
    if (!status.tbRecoverTime) continue;
    const Number interval = RecoverInterval(type);
    // At an interval of 600, both 250 and 1450 seconds on the clock leave 350 to wait.
    seconds[type] = interval - Mod(Time::CalcTimeStampDiff(now, *status.tbRecoverTime), interval);
  }
  return seconds;
}

// The day's uses start again, but a higher daily cap waits for the next login.
void Task::UpdateLevel(int level) {
  for (auto& [type, status] : state().tbPushTaskStatus) {
    status.nCount = status.nMaxCount = GetPushTaskLimit(type, level).count;
    // After 12 uses, 2 of them an event's, 2 stay counted, so the 10 ordinary ones are free again.
    status.nTimes = status.nActivity;
  }
}

Number Task::CalcTaskMoney2OfTime(TimeStamp now, std::optional<TimeStamp> start, Number delay) const {
  const Number remaining = delay - (start ? Time::CalcTimeStampDiff(now, *start) : 0);
  if (remaining <= 0) return 0;
  const std::vector<TaskWaitCost>& costs = tables_.TaskTimeToMoney2;
  // Rows must ascend by remaining_time: with rows for 300 and 600 seconds, 400 left takes the
  // price of the 600 row. A wait beyond the last row, or a row priced 0, takes the last row's
  // price.
  const auto* row = FindIf(costs, [&](const TaskWaitCost& cost) { return cost.remaining_time >= remaining; });
  return row && row->cost_money2 != 0 ? row->cost_money2 : costs.back().cost_money2;
}

bool Task::c2sEnterTaskCd(TimeStamp now, PushType type) {
  state().tbPushTaskStatus[type].tbCdTime = now;
  return true;
}

bool Task::c2sCancelTaskCd(TimeStamp now, PushType type) {
  std::optional<TimeStamp>& cooldown = state().tbPushTaskStatus[type].tbCdTime;
  const std::optional<Spent> spent =
      core().Get<Me>().CostMoney(0, CalcTaskMoney2OfTime(now, cooldown, TASK_PUSH_TASK_CD_TIME), now);
  // The cooldown is cleared only once the payment has gone through.
  if (!spent) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  cooldown.reset();
  if (spent->Diamonds() > 0) {
    core().RecordLog("cancel_task_cd", {{"type", type}, {"money2", spent->money2}, {"money3", spent->money3}});
  }
  return true;
}

}  // namespace perlan::core

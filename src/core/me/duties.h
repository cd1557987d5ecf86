// The deeds that events count, and the daily activity points. Their kinds are in core/activity/duty.h.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/group.h"

namespace perlan::core {

enum DutyClass : int;
struct DutyGoal;

struct DailyProgress {
  int progress = 0;  // at most the target
  int target = 0;
  int point = 0;

  bool operator==(const DailyProgress&) const = default;
};

class MeDuties : public Rules<MeDuties, CorePart> {
 public:
  using Rules::Rules;

  // Without a time, and for an amount of 0 or less, nothing is recorded.
  bool RecordDuty(std::optional<TimeStamp> now, DutyClass dutyClass, Number amount, std::optional<int> type = {});
  // Over whole days, at most MAX_DUTY_SAVE_DAY apart. Cash draws count only when their type is asked for.
  Number GetDutyCount(TimeStamp from, TimeStamp to, DutyClass dutyClass, std::optional<int> type = {}) const;
  // How many of the goals are met.
  int GetTotalDuty(TimeStamp from, TimeStamp to, std::span<const DutyGoal> goals) const;

  // Logs a change of cash with up to three details: RecordMoney1Change("探索", 0, 10, {{"当前所在场景", scene}}).
  void RecordMoney1Change(std::string_view cause, Number spent, Number gained,
                          const std::vector<Record::Member>& details = {}) const;

  // False for a type that the settings don't have.
  bool AddDailyActive(TimeStamp now, std::string_view dailyType, int count = 1);
  // All zero for such a type.
  DailyProgress GetSignalDailyCount(TimeStamp now, std::string_view dailyType) const;
  int CountDailyActiveTotalPoint(TimeStamp now) const;
  bool IsGetDailyActiveReward(TimeStamp now, int rewardId) const;
  void SetDailyActiveReward(TimeStamp now, int rewardId);
};

}  // namespace perlan::core

// The history of recharges and spending that events and shops consult: monthly cards, recharges by day, first-recharge
// bonuses, limited recharge goods and the diamonds spent by day.
#pragma once

#include "core/activity/event.h"
#include "core/activity/record.h"
#include "core/group.h"

namespace perlan::core {

class MoneyHistory final : public Rules<MoneyHistory> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 23;

  // Periods are whole days, both ends included.
  // `doubleEvent` is the event whose double bonus the bill used, which leaves the first-recharge bonus unused.
  void UpdateRechargeStatus(int goodsId, int amount, TimeStamp now, std::optional<int> doubleEvent = {});
  bool CheckFirstRecharge(int goodsId, TimeStamp now) const;
  bool CheckRechargeLimit(int goodsId, TimeStamp now) const;
  Number CountRechargeRecord(TimeStamp from, TimeStamp to) const;
  // What was recharged within the event's window.
  Number CountRechargeRecord(const EventSetting& event) const;
  // Every rule that takes diamonds reports them here, once. A refund reports them negated, with the payment's time.
  void UpdateSpendingRecord(const Spent& spent, TimeStamp now);
  Number CountSpendingRecord(TimeStamp from, TimeStamp to, bool onlyMoney3 = false) const;
  // Clears the used first-recharge bonuses once the reset date has come.
  void ResetFirstRecharge(TimeStamp now);

 private:
  void ExtendRechargeDailyReturn(int goodsId, int days, TimeStamp now);
  void UpdateDailyRecharge(Number diamonds, TimeStamp now);
  void UpdateFirstRecharge(int goodsId, TimeStamp now);
  void UpdateRechargeLimit(int goodsId, int amount, TimeStamp now);
  std::optional<TimeStamp> DueFirstRechargeReset(TimeStamp now) const;

  ActivityState& state();
  const ActivityState& state() const;
};

}  // namespace perlan::core

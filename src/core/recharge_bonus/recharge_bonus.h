// The recharge bonus events that shape a bill: the double, the single-recharge gift, the free order and the special
// recharge reward. These heed only an event's dates, so a reviewer gets the bonuses too.
#pragma once

#include "core/activity/event.h"
#include "core/activity/record.h"
#include "core/group.h"

namespace perlan::core {

struct RechargeDouble {
  Number times = 0;
  std::optional<int> active_id;  // the event, when it has a bonus for the goods
};

struct SingleRechargeReward {
  int item_id = 0;
  int item_count = 0;
  int limit_times = 0;  // 0 for no limit
  int active_id = 0;
};

struct RechargeFreeInfo {
  const RechargeFreeRecord* record = nullptr;  // null before the player's first order
  const EventSetting* event = nullptr;

  bool IsNextFree() const { return record && record->nBuyCount + 1 == record->nNextFreeCount; }
};

struct FreeOrder {
  int active_id = 0;
  int number = 0;
};

class RechargeBonus final : public Rules<RechargeBonus> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 24;

  RechargeDouble GetRechargeDouble(TimeStamp now, int goodsId) const;
  void SetRechargeDouble(int eventId, int goodsId, TimeStamp now);
  std::optional<SingleRechargeReward> GetSingleRechargeReward(TimeStamp now, int goodsId) const;
  void SetSingleRechargeReward(int eventId, int goodsId);
  std::optional<RechargeFreeInfo> GetRechargeFreeInfo(int goodsId, TimeStamp now) const;
  void SetRechargeFreeInfo(int eventId, int goodsId, bool countOrder, std::optional<int> nextFree);
  // For the server, which draws the number of the next free order.
  std::optional<FreeOrder> GetNextRechargeFree(int goodsId, TimeStamp now, int added = 0) const;
  Number GetSpecailRechargeCount(int eventId) const;
  void SetSpecailRechargeGetTime(int eventId, TimeStamp now);
  bool CheckRechargeSpecialShow(int eventId, std::optional<int> preId, TimeStamp now) const;
  // Counts a recharge towards the special recharge rewards that are open.
  void UpdateSpecailRecharge(Number diamonds, TimeStamp now);

 private:
  ActivityState& state();
  const ActivityState& state() const;
};

}  // namespace perlan::core

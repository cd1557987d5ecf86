// The events whose rewards are claimed for having recharged.
#include "core/activity/activity.h"
#include "core/activity/events/timed_event.h"
#include "core/daily_reward/daily_reward.h"
#include "core/money_history/money_history.h"
#include "core/recharge_bonus/recharge_bonus.h"

namespace perlan::core {
namespace {

// Counts what was recharged within its dates.
class RechargeReward : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  // Asks for the event's dates before reading the prize. SpecialRechargeReward replaces this and
  // reads the prize alone, because its count is not looked up by those dates.
  void InitSetting(EventSetting& event) override {
    RequirePeriod(event);
    ReadPrize(event);
  }

  // Asks the same question as OnAction, so a hint appears just when a claim would get as far as
  // Grant.
  int CheckHintNum(const EventSetting& event, TimeStamp) const override { return CanRecvReward(event) ? 1 : 0; }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value&) override {
    return CanRecvReward(event) && event.Terms<RechargeRewardTerms>().Grant(core(), now);
  }

 protected:
  static void ReadPrize(EventSetting& event) {
    event.RequirePicture();
    event.ReadTerms<RechargeRewardTerms>();
  }

 private:
  // The one step a subclass swaps. CanRecvReward compares whatever this returns with the
  // threshold, so an override changes the hint and the claim together.
  virtual Number Recharged(const EventSetting& event) const {
    return core().Get<MoneyHistory>().CountRechargeRecord(event);
  }

  // Reaching the amount exactly is enough: with require_recharge at 100, a count of 99 is refused
  // and 100 accepted. Owning the prize is what rules out a second claim.
  bool CanRecvReward(const EventSetting& event) const {
    const auto& prize = event.Terms<RechargeRewardTerms>();
    return !prize.IsOwned(core()) && Recharged(event) >= prize.require_recharge;
  }
};

// Keeps a count of its own, and may wait for another event of its type to be claimed.
class SpecialRechargeReward final : public RechargeReward {
 public:
  using RechargeReward::RechargeReward;

  void InitSetting(EventSetting& event) override { ReadPrize(event); }

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    const auto& prize = event.Terms<RechargeRewardTerms>();
    // Unlike the base class, this event disappears once its prize is owned.
    return TimedEvent::CheckIsActive(event, now) && IsRoleOldEnough(event, now) && !prize.IsOwned(core()) &&
           core().Get<RechargeBonus>().CheckRechargeSpecialShow(event.id, prize.pre_id, now);
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    if (!RechargeReward::OnAction(event, now, param)) return false;
    // Written only after the grant has succeeded, so a refused claim leaves no claim time behind.
    core().Get<RechargeBonus>().SetSpecailRechargeGetTime(event.id, now);
    return true;
  }

 private:
  Number Recharged(const EventSetting& event) const override {
    return core().Get<RechargeBonus>().GetSpecailRechargeCount(event.id);
  }
};

// One reward for each day on which enough is recharged. The event's id is that of its series.
class SeriesRecharge final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    RequirePicturePage(event);
    // OnAction looks up each day's reward under this same id, so the series has to be known when
    // the event is set up.
    Require(core().Get<Activity>().GetSeriesRechargeSetting(event.id), "no such series");
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    const int day = Decode<int>(param["day"], Place("param.day"));
    const SeriesRechargeDay due = core().Get<Me>().GetSeriesRechargeDay(event.id, now);
    // The day sent must be the one that is due now. If day 3 is due, a request for day 2 is
    // refused even when day 3 can be taken.
    if (day != due.day || !due.canTake) return false;

    core().Get<Me>().SetSeriesRechargeReward(event.id, day, now);
    core().Get<DailyReward>().GrantRewards(core().Get<Activity>().GetSeriesRechargeSetting(event.id, day)->reward, now);
    return true;
  }
};

}  // namespace

void AddRechargeEvents(EventRegistry& registry, Core& core) {
  AddHandler<RechargeReward>(registry, core, event_type::RECHARGE_REWARD);
  AddHandler<SpecialRechargeReward>(registry, core, event_type::RECHARGE_REWARD_SPECIAL);
  AddHandler<SeriesRecharge>(registry, core, event_type::SERIES_RECHARGE);
}

}  // namespace perlan::core

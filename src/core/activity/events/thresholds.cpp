// The events whose rewards open as a measure grows: diamonds spent, draws made or goals met.
#include "core/activity/activity.h"
#include "core/activity/events/timed_event.h"
#include "core/money_history/money_history.h"

namespace perlan::core {
namespace {

constexpr std::string_view DIAMOND_ICON = "image/ui/player/money2_size_2";

// Holds the counting and claiming that the threshold events share. Subclasses supply the list of
// rewards, the measure and the way a taken reward is recognised, and the hint and the claim both
// go through those.
class ThresholdEvent : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  int CheckHintNum(const EventSetting& event, TimeStamp now) const override {
    const Number measure = Measure(event, now);
    int count = 0;
    // With a measure of 500 and rewards at 100, 300 and 1000, of which the first is taken, the
    // hint is 1.
    for (const ThresholdReward& reward : Rewards(event)) count += reward.require <= measure && !IsTaken(reward, now);
    return count;
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    const Goods wanted = Decode<RewardClaim>(param, Place("param")).goods;
    // The request only names the goods. The threshold and the number of pieces come from the
    // event's own row, and goods that aren't in its list are refused.
    const ThresholdReward* reward = FindBy(Rewards(event), &ThresholdReward::goods, wanted);
    if (!reward || !GoodsExists(core(), wanted) || IsTaken(*reward, now)) return false;
    if (Measure(event, now) < reward->require) return false;

    GrantGoods(core(), wanted, reward->item_count);
    // Follows the grant, so that nothing is marked for a claim that was refused above.
    MarkTaken(*reward, now);
    return true;
  }

 private:
  virtual const std::vector<ThresholdReward>& Rewards(const EventSetting& event) const = 0;
  virtual Number Measure(const EventSetting& event, TimeStamp now) const = 0;
  virtual bool IsTaken(const ThresholdReward& reward, TimeStamp now) const = 0;
  // Does nothing by default, which suits events where IsTaken looks at ownership. An event whose
  // rewards can be had again must override it, or each claim would leave the reward open.
  virtual void MarkTaken(const ThresholdReward&, TimeStamp) {}
};

// Measures over all its days. It keeps no claims: having a reward is what marks it taken.
class CumulativeEvent : public ThresholdEvent {
 public:
  using ThresholdEvent::ThresholdEvent;

  void InitSetting(EventSetting& event) override {
    // The limit comes from the subclass through MaxDays, and CheckIsActive applies the same one
    // again.
    RequirePeriod(event, MaxDays());
    event.RequirePicture();
    event.ReadTerms<ThresholdTerms>();
  }

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    const int days = Time::CompareDay(End(event), Begin(event));
    // Without a maximum, days is compared with itself and passes. With one, a longer period keeps
    // the event hidden.
    return TimedEvent::CheckIsActive(event, now) && days <= MaxDays().value_or(days);
  }

 protected:
  // Needs a begin_date that is set, which is why InitSetting asks for the period. End relies on
  // end_date in the same way.
  TimeStamp Begin(const EventSetting& event) const { return *core().Get<Activity>().FormatDateTime(event.begin_date); }
  TimeStamp End(const EventSetting& event) const { return *core().Get<Activity>().FormatDateTime(event.end_date); }

 private:
  virtual std::optional<int> MaxDays() const { return std::nullopt; }

  const std::vector<ThresholdReward>& Rewards(const EventSetting& event) const override {
    return event.Terms<ThresholdTerms>().reward;
  }
  bool IsTaken(const ThresholdReward& reward, TimeStamp) const override { return OwnsGoods(core(), reward.goods); }
};

class CumulativeCost final : public CumulativeEvent {
 public:
  using CumulativeEvent::CumulativeEvent;

  void InitSetting(EventSetting& event) override {
    // Has to stay, as it reads the ThresholdTerms on which Rewards and Measure depend.
    CumulativeEvent::InitSetting(event);
    event.fields.Set("item_icon", DIAMOND_ICON);
  }

 private:
  Number Measure(const EventSetting& event, TimeStamp) const override {
    return core().Get<MoneyHistory>().CountSpendingRecord(Begin(event), End(event),
                                                          event.Terms<ThresholdTerms>().only_money3);
  }
};

class CumulativeLottery final : public CumulativeEvent {
 public:
  using CumulativeEvent::CumulativeEvent;

 private:
  // Draws are counted from records, so the period may not exceed the days given by this constant.
  std::optional<int> MaxDays() const override { return LOTTERY_RECORD_MAX_DAY; }

  Number Measure(const EventSetting& event, TimeStamp) const override {
    return core().Get<Me>().GetLotteryCount(event.Terms<ThresholdTerms>().lottery_type, Begin(event), End(event));
  }
};

class Duty final : public CumulativeEvent {
 public:
  using CumulativeEvent::CumulativeEvent;

  void InitSetting(EventSetting& event) override {
    CumulativeEvent::InitSetting(event);
    event.fields.Set("item_icon", DIAMOND_ICON);
    // Only fills in a missing content, so a text from the settings is kept.
    event.SetDefault("content", "");
  }

 private:
  std::optional<int> MaxDays() const override { return MAX_DUTY_SAVE_DAY; }

  Number Measure(const EventSetting& event, TimeStamp) const override {
    return core().Get<Me>().GetTotalDuty(Begin(event), End(event), event.Terms<ThresholdTerms>().duty);
  }
};

// Measures today's spending, and its rewards can be had again each day.
class DailyCost final : public ThresholdEvent {
 public:
  using ThresholdEvent::ThresholdEvent;

  // Asks for no period, since the measure covers the current day and not the event's dates.
  void InitSetting(EventSetting& event) override {
    event.RequirePicture();
    event.fields.Set("item_icon", DIAMOND_ICON);
    event.ReadTerms<DailyCostTerms>();
  }

 private:
  const std::vector<ThresholdReward>& Rewards(const EventSetting& event) const override {
    return event.Terms<DailyCostTerms>().reward;
  }
  Number Measure(const EventSetting& event, TimeStamp now) const override {
    // The same moment is given as both begin and end, which narrows the count to today.
    return core().Get<MoneyHistory>().CountSpendingRecord(now, now, event.Terms<DailyCostTerms>().only_money3);
  }
  bool IsTaken(const ThresholdReward& reward, TimeStamp now) const override {
    // Goes by the goods' id and the day, not by ownership, so a player who already has the goods
    // can earn them again. The kind and the event's id play no part.
    return core().Get<Me>().CheckDailyCostItem(reward.goods.id, now);
  }
  void MarkTaken(const ThresholdReward& reward, TimeStamp now) override {
    // Must use the same id and time as IsTaken, or the reward could be claimed repeatedly within a
    // day.
    core().Get<Me>().SignDailyCostItem(reward.goods.id, now);
  }
};

}  // namespace

void AddThresholdEvents(EventRegistry& registry, Core& core) {
  AddHandler<CumulativeCost>(registry, core, event_type::CUMULATIVE_COST);
  AddHandler<CumulativeLottery>(registry, core, event_type::CUMULATIVE_LOTTERY);
  AddHandler<Duty>(registry, core, event_type::DUTY);
  AddHandler<DailyCost>(registry, core, event_type::DAILY_COST);
}

}  // namespace perlan::core

// The page plans of the event hub: for each event type, the pages of one of its events, with the actions behind
// their buttons. A plan reads the event's own copy of its settings and keeps no state; its callbacks hold the hub.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/activity/pages.h"
#include "client/activity/period.h"
#include "client/group.h"

namespace perlan::client {

// What the plans ask of the event hub beyond what every page may ask.
class EventHub : public EventHost {
 public:
  // Shows the VIP packs.
  virtual void ShowVipTab() = 0;
  // What a callback holds, so that the hub outlives it.
  virtual std::shared_ptr<EventHub> Self() = 0;
};

class EventPlans : public GamePart {
 public:
  EventPlans(Game& owner, EventHub& hub) : GamePart(owner), hub_(hub) {}

  using Plan = std::vector<EventPage> (EventPlans::*)(const EventEntry& entry, const core::EventSetting& event) const;
  // By the type's name; null for a type that has none.
  static Plan FindPlan(std::string_view typeName);
  // Every type that has a plan, in the order of the hub's table.
  static std::vector<std::string_view> PlanNames();

  // The pages of an event; none for a type without a plan.
  std::vector<EventPage> MakePages(std::string_view typeName, const EventEntry& entry,
                                   const core::EventSetting& event) const;

  // Notices and claims.
  std::vector<EventPage> MakeSpecialEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeRechargeRewardPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeRechargeRewardSpecialPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDoubleAcceleratePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeTaskEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeAnnouncementPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDailySigninPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeShareEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeTimeLimitedRewardPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeStarterRewardPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeVipWelfarePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeGardenStarPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeRechargeDoublePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeRechargeFreePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeSingleRechargeRewardPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeSeriesRechargePages(const EventEntry& entry, const core::EventSetting& event) const;

  // Shops and draws.
  std::vector<EventPage> MakeTimeLimitedBuyEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDailyBuyPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeMoney3BuyPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDiscountBuyRewardPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeRareCostumeBuyEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeTimeLimitedExchangePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDailyExchangePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeBoutiquePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeFundPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeLotteryDiscountsEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeLotteryChanceUpEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeLotteryTimeLimitPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeLotteryWebPagePages(const EventEntry& entry, const core::EventSetting& event) const;
  // Its one page, which the hub appends to the type's shared entry.
  std::vector<EventPage> MakeOpenWebPageEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeCircleDrawPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeCostLuckyPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeRandomBuyRewardPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeJigsawPages(const EventEntry& entry, const core::EventSetting& event) const;

  // Reward lists.
  std::vector<EventPage> MakeCollectExchangePages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeCumulativeCostPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDailyCostPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeCumulativeLotteryPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDutyPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeLoginEventPages(const EventEntry& entry, const core::EventSetting& event) const;
  std::vector<EventPage> MakeDailyActivePages(const EventEntry& entry, const core::EventSetting& event) const;

 private:
  // The period line by the default rule ("游戏运营期间" without dates) or the open one (nothing).
  std::string Period(const core::EventSetting& event, bool open) const;
  std::optional<DayText> DateOf(const core::EventSetting& event, std::string_view field) const;
  // A text of the event with its placeholders filled in; empty when the event has none.
  std::string Escaped(const core::EventSetting& event, std::string_view field) const;
  std::string Plain(const core::EventSetting& event, std::string_view field) const;
  std::string Picture(const core::EventSetting& event) const;
  // The mall's diamond page, and the hub closed when asked.
  Callback ToMall(bool closeHub) const;
  Callback ToLuckyCard(std::optional<int> lotteryType) const;
  // The goods pages of the buy and exchange types.
  std::vector<EventPage> GoodsPages(const core::EventSetting& event, std::string label, EventPage goods) const;
  std::vector<EventPage> RewardListPages(const core::EventSetting& event, std::string label, ProgressPage list) const;
  std::function<void(const ProgressReward&)> ClaimReward(const EventEntry& entry) const;
  std::vector<EventPage> RechargeReward(const EventEntry& entry, const core::EventSetting& event,
                                        Number recharged) const;
  // Claims through the event's rule with that param.
  std::function<bool()> Claimer(const EventEntry& entry, Value param = {}) const;
  std::string WebLink(const core::EventSetting& event, bool withBranch) const;
  // What a duty line or a daily-activity task line says, by its kind; none for a kind without a text.
  std::optional<std::string> DutyText(const core::DutyGoal& goal) const;
  std::optional<std::string> DailyTaskText(std::string_view type, int count) const;

  EventHub& hub_;
};

}  // namespace perlan::client

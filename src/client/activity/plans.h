// The page plans of the event hub: for each event type, the pages of one of its events, with the actions behind
// their buttons. A plan reads the event's own copy of its settings and keeps no state; its callbacks hold the hub.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/activity/pages.h"
#include "client/group.h"

namespace perlan::client {

// What the plans ask of the event hub beyond what every page may ask.
class EventHub : public EventHost {
 public:
  // Shows the VIP packs.
  virtual void ShowVipTab() = 0;
};

class EventPlans : public GamePart {
 public:
  EventPlans(Game& owner, std::shared_ptr<EventHub> hub);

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
  std::shared_ptr<EventHub> hub_;
};

}  // namespace perlan::client

// What the handlers of the timed events have in common, and the families they come in.
#pragma once

#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/rules.h"

namespace perlan::core {

// An event that is shown within its dates.
class TimedEvent : public EventTypeHandler {
 public:
  using EventTypeHandler::EventTypeHandler;

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override;

 protected:
  // Whether the role has the days that the event's `need_register_day` asks for.
  bool IsRoleOldEnough(const EventSetting& event, TimeStamp now) const;

  ActivityInfo& record() { return *player().activity; }
  const ActivityInfo& record() const { return *player().activity; }
};

// For a type that measures something over its days: both dates, in order and at most so many days apart. When one
// counts from the role's creation and the other doesn't, that can only be told for each player.
void RequirePeriod(const EventSetting& event, std::optional<int> maxDays = {});

// A picture and a `content` text that may be missing.
void RequirePicturePage(EventSetting& event);

template <class Handler>
void AddHandler(EventRegistry& registry, Core& core, std::string_view name) {
  registry.AddHandler(name, std::make_unique<Handler>(core));
}

void AddNoticeEvents(EventRegistry& registry, Core& core);
void AddSpecialEvents(EventRegistry& registry, Core& core);
void AddRechargeEvents(EventRegistry& registry, Core& core);
void AddThresholdEvents(EventRegistry& registry, Core& core);
void AddRewardEvents(EventRegistry& registry, Core& core);
void AddShopEvents(EventRegistry& registry, Core& core);
void AddExchangeEvents(EventRegistry& registry, Core& core);
void AddDiscountEvents(EventRegistry& registry, Core& core);
void AddDrawEvents(EventRegistry& registry, Core& core);

}  // namespace perlan::core

/*
 * Lets Activity decide whether a dated event runs, measures a role's age in days, and checks the
 * settings of events that need a period or a picture.
 */
#include "core/activity/events/timed_event.h"
#include "core/activity/activity.h"

namespace perlan::core {

bool TimedEvent::CheckIsActive(const EventSetting& event, TimeStamp now) const {
  return core().Get<Activity>().CheckEventIsActive(event, now);
}

bool TimedEvent::IsRoleOldEnough(const EventSetting& event, TimeStamp now) const {
  // A role without a creation time counts from the initial time.
  const TimeStamp created = core().Get<Me>().GetCreateTime().value_or(Time::GetInitTime());
  // With need_register_day 3, a role created on the 10th passes from the 13th.
  return Time::CompareDay(now, created) >= event.GetNumber("need_register_day").value_or(0);
}

void RequirePeriod(const EventSetting& event, std::optional<int> maxDays) {
  Ensure(!event.begin_date.IsOpen() && !event.end_date.IsOpen(), "it needs a begin_date and an end_date");
  if (event.begin_date.days.has_value() != event.end_date.days.has_value()) return;
  const int days = Time::CompareDay(*event.end_date.From({}), *event.begin_date.From({}));
  Ensure(days >= 0, "it ends before it begins");
  // Without maxDays the length is compared with itself and passes.
  Ensure(days <= maxDays.value_or(days), "it lasts longer than its records are kept");
}

void RequirePicturePage(EventSetting& event) {
  event.RequirePicture();
  event.SetDefault("content", "");
}

}  // namespace perlan::core

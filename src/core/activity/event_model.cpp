/*
 * Decides which events count for this role at a given moment. InitTypeProcTable has to run before
 * events are loaded, since the registry turns away records of a type without a handler.
 * FormatDateTime resolves an event's dates for the role, and CheckEventStatus puts the reviewer
 * filter on top of the registry's answer. WorkingEvents builds on that status.
 */
#include "core/activity/events/timed_event.h"

namespace perlan::core {
namespace {

constexpr std::array REVIEWER_TYPES{event_type::ANNOUNCEMENT, event_type::DAILY_SIGNIN,  event_type::DOUBLE_ACCELERATE,
                                    event_type::SHARE_EVENT,  event_type::SPECIAL_EVENT, event_type::TASK_EVENT};

}  // namespace

void Activity::InitTypeProcTable() {
  for (const auto add : {AddNoticeEvents, AddSpecialEvents, AddRechargeEvents, AddThresholdEvents, AddRewardEvents,
                         AddShopEvents, AddExchangeEvents, AddDiscountEvents, AddDrawEvents}) {
    add(events_, core());
  }
}

// What is in effect without being shown is so for a reviewer too.
EventStatus Activity::CheckEventStatus(int type, int id, TimeStamp now) const {
  const EventStatus status = events_.CheckEventStatus(type, id, now);
  // For a filtered type the whole status is blanked, so working and hint are lost along with
  // shown.
  return status.shown && !CheckAuditorShow(events_.GetEventTypeName(type)) ? EventStatus{} : status;
}

bool Activity::CheckAuditorShow(std::string_view name) const {
  return !core().Get<Me>().IsAuditor() || Contains(REVIEWER_TYPES, name);
}

bool Activity::CheckEventIsActive(const EventSetting& event, TimeStamp now) const {
  return Time::InDuringDate(now, FormatDateTime(event.begin_date), FormatDateTime(event.end_date));
}

bool Activity::CheckEventRecentIsActive(const EventSetting& event, TimeStamp now) const {
  // The second check asks about the same hour tomorrow, so an event that begins tomorrow at noon
  // counts from noon today.
  return CheckEventIsActive(event, now) || CheckEventIsActive(event, Time::AddTime(now, {.days = 1}));
}

std::optional<TimeStamp> Activity::FormatDateTime(const EventDate& date) const {
  // A day count wins over a date and starts at the role's creation, or at the initial time while
  // that is unknown. An open side stays empty.
  return date.days ? date.From(core().Get<Me>().GetCreateTime().value_or(Time::GetInitTime())) : date.date;
}

std::optional<TimeStamp> Activity::FormatDateTime(std::string_view text) const {
  return FormatDateTime(EventDate::Parse(core().calendar, text));
}

bool Activity::c2sEventAction(TimeStamp now, const EventRequest& request) {
  return CheckAuditorShow(events_.GetEventTypeName(request.type)) &&
         events_.EventAction(request.type, request.id, request.param, now);
}

std::vector<const EventSetting*> Activity::WorkingEvents(std::string_view name, TimeStamp now) const {
  std::vector<const EventSetting*> working;
  for (const auto& [id, event] : GetEventSetting(name)) {
    // The dereference holds because the registry accepts events only for names that have a type
    // id. The pointers lead into the registry and last until the type's next update.
    if (CheckEventStatus(*GetEventType(name), id, now).working) working.push_back(&event);
  }
  return working;
}

}  // namespace perlan::core

/*
 * Turns the server's event records into settings and answers how an event stands. The registry
 * keeps a handler and a set of events for each type by name, while callers often use the type's
 * number; the event order links the two and has to be set before events arrive. UpdateEvent reads
 * a list through ReadEvent and swaps the finished set in. Status checks and actions then find the
 * event and leave the decision to its type's handler.
 */
#include "core/activity/event.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

constexpr int MAX_EVENT_DAYS = 1'000'000;

EventDate ReadDate(const host::Calendar& calendar, const Value& value, const Place& place) {
  // No date leaves both days and date empty, so From gives nothing.
  if (value.IsNull()) return {};
  if (!value.AsNumber()) return EventDate::Parse(calendar, Decode<std::string>(value, place));
  // A plain number is a count of days from an origin, not a time. 2,000,000 is cut to 1,000,000,
  // and negative counts are allowed down to the same limit.
  return {.days = std::clamp(Decode<int>(value, place), -MAX_EVENT_DAYS, MAX_EVENT_DAYS)};
}

}  // namespace

EventDate EventDate::Parse(const host::Calendar& calendar, std::string_view text) {
  text = Trim(text);
  if (text.starts_with("${") && text.ends_with("}")) {
    // The text has at least three characters here, so the length can't wrap below zero. "${7}" has
    // four and leaves "7"; "${}" leaves nothing and is then read as a date.
    const std::string_view digits = text.substr(2, text.size() - 3);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
      // Where ToInt gives no number, the limit takes its place.
      return {.days = std::min(ToInt(digits).value_or(MAX_EVENT_DAYS), MAX_EVENT_DAYS)};
    }
  }
  return {.date = Time::MakeTime(calendar, text)};
}

std::optional<TimeStamp> EventDate::From(TimeStamp origin) const {
  // A count of days wins over a fixed date, and 0 days is a count too: it gives the origin itself.
  // A fixed date ignores the origin.
  return days ? Time::AddTime(origin, {.days = static_cast<Number>(*days)}) : date;
}

std::optional<std::string> EventSetting::GetText(std::string_view name) const {
  if (const std::string* text = fields[name].AsText()) return *text;
  // A number is taken as text too, but GetNumber does not read a text as a number.
  if (const Number* number = fields[name].AsNumber()) return NumberText(*number);
  return std::nullopt;
}

std::optional<Number> EventSetting::GetNumber(std::string_view name) const {
  const Number* number = fields[name].AsNumber();
  return number ? std::optional(*number) : std::nullopt;
}

std::optional<int> EventSetting::GetInt(std::string_view name) const {
  const std::optional<Number> number = GetNumber(name);
  // A fraction such as 2.5 gives nothing; it isn't rounded to 2.
  return number && IsWhole(*number) ? std::optional(FloorToInt(*number)) : std::nullopt;
}

bool EventSetting::GetFlag(std::string_view name) const { return fields[name].IsSet() && fields[name] != 0; }

// Puts the folder in front of whatever the field holds, so it may run only once for an event; a
// second call would double the folder.
void EventSetting::RequirePicture() {
  const std::optional<std::string> picture = GetText("picture");
  Ensure(picture.has_value(), "picture: missing");
  fields.Set("picture", Text(EVENT_IMAGE_FOLDER, *picture));
}

void EventSetting::AllowPicture() {
  // An empty text counts as no picture. Otherwise the folder alone would be stored as a path.
  if (GetText("picture").value_or("").empty()) return fields.Set("picture", {});
  RequirePicture();
}

void EventSetting::SetDefault(std::string_view name, const Value& value) {
  if (!fields.Has(name)) fields.Set(name, value);
}

void EventRegistry::AddHandler(std::string_view name, std::unique_ptr<EventTypeHandler> handler) {
  // A second handler for a name replaces the first and drops the events read with it.
  types_.insert_or_assign(std::string(name), TypeEntry{std::move(handler), {}});
}

std::optional<int> EventRegistry::GetEventType(std::string_view name) const {
  const EventTypeRow* row = FindBy(order_, &EventTypeRow::name, name);
  return row ? std::optional(row->type) : std::nullopt;
}

std::string_view EventRegistry::GetEventTypeName(int type) const {
  const EventTypeRow* row = FindBy(order_, &EventTypeRow::type, type);
  // The view points into the event order and is good only as long as that stays unchanged. An
  // unknown type gives an empty name.
  return row ? row->name : std::string_view();
}

bool EventRegistry::UpdateEvent(std::string_view name, const Value& records) {
  TypeEntry* entry = Find(types_, name);
  if (!entry || !GetEventType(name)) return false;
  // An empty table passes as an empty list and clears the type's events. Anything else that is no
  // list leaves the old events in place.
  if (!records.AsList() && !records.IsEmptyTable()) {
    core().log.Warning(Text("the events of ", name, " are no list"));
    return false;
  }

  EventSet events;
  for (const Value& record : codec::ListAt(records, {})) {
    // The try is inside the loop so that a bad record costs only its own event.
    try {
      EventSetting event = ReadEvent(record, *entry->handler);
      // Copied out first, because the event is moved from in the call that also needs its id. A
      // later record with the same id replaces the earlier one.
      const int id = event.id;
      events.insert_or_assign(id, std::move(event));
    } catch (const Error& error) {
      core().log.Warning(Text("skipped the event ", name, " ", Content(record["id"]), ": ", error.what()));
    }
  }
  // The whole set is replaced, so events missing from the new list are gone, and pointers to the
  // old settings must not be kept across an update.
  entry->events = std::move(events);
  return true;
}

const EventSet& EventRegistry::GetEventSetting(std::string_view name) const {
  // Gives an unknown name something lasting to refer to, since the answer is a reference.
  static const EventSet none;
  const TypeEntry* entry = Find(types_, name);
  return entry ? entry->events : none;
}

EventStatus EventRegistry::CheckEventStatus(int type, int id, TimeStamp now) const {
  const EventSetting* event = GetEventSetting(type, id);
  if (!event || event->inactive) return {};
  const EventTypeHandler& handler = HandlerOf(type);
  // An event that isn't active can still have work waiting, which only its handler knows.
  if (!handler.CheckIsActive(*event, now)) return {.working = handler.CheckIsWorkHidden(*event, now)};
  return {true, handler.CheckIsWork(*event, now), handler.CheckHintNum(*event, now)};
}

bool EventRegistry::EventAction(int type, int id, const Value& param, TimeStamp now) {
  const EventSetting* event = GetEventSetting(type, id);
  if (!event || event->inactive) return false;
  EventTypeHandler& handler = HandlerOf(type);
  return handler.CheckIsActive(*event, now) && handler.OnAction(*event, now, param);
}

EventSetting EventRegistry::ReadEvent(const Value& record, EventTypeHandler& handler) const {
  const Place place = Place::InSettings("record");
  EventSetting event;
  event.fields = Decode<Record>(record, place);
  event.id = Decode<int>(record["id"], place.Member("id"));
  event.inactive = record["inactive"].IsSet();
  event.hot = record["hot"].IsSet();
  event.begin_date = ReadDate(core().calendar, record["begin_date"], place.Member("begin_date"));
  event.end_date = ReadDate(core().calendar, record["end_date"], place.Member("end_date"));
  if (const std::optional<std::string> icon = event.GetText("icon"))
    event.fields.Set("icon", Text(EVENT_IMAGE_FOLDER, *icon));
  // Comes last, so that the handler finds the id, the dates and the full icon path in place and
  // can change them.
  handler.InitSetting(event);
  return event;
}

EventTypeHandler& EventRegistry::HandlerOf(int type) const {
  return *Require(Find(types_, GetEventTypeName(type)), "no handler for the event type").handler;
}

}  // namespace perlan::core

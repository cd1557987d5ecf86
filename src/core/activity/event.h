// Events, the handlers of their types, and the registry that holds both. The timed events and those of a returning
// player each have a registry of their own.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/lists.h"
#include "core/activity/event_terms.h"
#include "core/group.h"

namespace perlan::host {
class Calendar;
}

namespace perlan::core {

inline constexpr std::string_view EVENT_IMAGE_FOLDER = "image/ui/activity/";

// One end of an event's window. With neither member that side is open.
struct EventDate {
  std::optional<TimeStamp> date;
  std::optional<int> days;  // after the role's creation, or after the start of a return period

  // Reads "2026-1-5" and "${7}".
  static EventDate Parse(const host::Calendar& calendar, std::string_view text);

  bool IsOpen() const { return !date && !days; }
  std::optional<TimeStamp> From(TimeStamp origin) const;
};

// An event's record seen as one Value while its terms are read: lent rather than copied, since every event at the
// login is read this way, and given back when the reading ends, even by a refusal.
class RecordLoan {
 public:
  explicit RecordLoan(Record& fields) : fields_(fields), value_(std::move(fields)) {}
  RecordLoan(const RecordLoan&) = delete;
  RecordLoan& operator=(const RecordLoan&) = delete;
  ~RecordLoan() { fields_ = std::move(*value_.AsRecord()); }

  const Value& value() const { return value_; }

 private:
  Record& fields_;
  Value value_;
};

// One event. Its record is open-ended: pages read the texts and pictures they know by name. What the rules of its type
// work with is read once, into that type's terms.
struct EventSetting {
  int id = 0;
  bool inactive = false;
  bool hot = false;
  EventDate begin_date;
  EventDate end_date;
  Record fields;

  // Each is absent when the field is missing or of another kind.
  std::optional<std::string> GetText(std::string_view name) const;
  std::optional<Number> GetNumber(std::string_view name) const;
  std::optional<int> GetInt(std::string_view name) const;
  // Present, and neither false nor 0.
  bool GetFlag(std::string_view name) const;

  // Asking for another type's terms is a programming error.
  template <class T>
  const T& Terms() const {
    return Require(std::get_if<T>(&terms_), "an event was asked for the terms of another type");
  }

  // For InitSetting, which rejects a record by throwing.
  template <class T>
  T& ReadTerms() {
    const RecordLoan record(fields);
    return SetTerms(Decode<T>(record.value(), Place::InSettings("record")));
  }
  template <class T>
  T& SetTerms(T terms) {
    return terms_.emplace<T>(std::move(terms));
  }
  // Completes the path of `picture`, which must be there.
  void RequirePicture();
  // The same for a picture that may be missing or empty; an empty one is removed.
  void AllowPicture();
  void SetDefault(std::string_view name, const Value& value);

 private:
  EventTerms terms_;
};
using EventSet = std::map<int, EventSetting>;  // by id

struct EventStatus {
  bool shown = false;
  bool working = false;  // an event can be in effect without being shown
  int hint = 0;          // how many things can be claimed now

  bool operator==(const EventStatus&) const = default;
};

// The rules of one event type. What isn't overridden is that of a plain notice.
class EventTypeHandler : public Rules<EventTypeHandler, CorePart> {
 public:
  using Rules::Rules;
  virtual ~EventTypeHandler() = default;

  virtual void InitSetting(EventSetting& /*event*/) {}
  virtual bool CheckIsActive(const EventSetting& event, TimeStamp now) const = 0;
  // Asked only of an event that is not shown.
  virtual bool CheckIsWorkHidden(const EventSetting& /*event*/, TimeStamp /*now*/) const { return false; }
  // These two are asked only of one that is.
  virtual bool CheckIsWork(const EventSetting& /*event*/, TimeStamp /*now*/) const { return true; }
  virtual int CheckHintNum(const EventSetting& /*event*/, TimeStamp /*now*/) const { return 0; }
  // The param is what the client sent. One that does not decode refuses the action.
  virtual bool OnAction(const EventSetting& /*event*/, TimeStamp /*now*/, const Value& /*param*/) { return false; }

 protected:
  // For the types' rules. The registry alone holds the handlers, and gives client code none to derive from.
  using Rules::core;
};

struct EventTypeRow {
  int type = 0;
  std::string name;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("name", name);
  }
};

// The data of an action on an event.
struct EventRequest {
  int type = 0;
  int id = 0;
  Value param;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("id", id);
    io.Optional("param", param);
  }
};

// A type's events are always walked in the order of their ids.
class EventRegistry final : public Rules<EventRegistry, CorePart> {
 public:
  using Rules::Rules;

  void AddHandler(std::string_view name, std::unique_ptr<EventTypeHandler> handler);
  void SetEventOrder(std::vector<EventTypeRow> order) { order_ = std::move(order); }

  const std::vector<EventTypeRow>& GetEventOrder() const { return order_; }
  std::optional<int> GetEventType(std::string_view name) const;
  // Empty for an unknown type.
  std::string_view GetEventTypeName(int type) const;

  // Replaces the events of one type by a list of records. A bad record is reported and skipped. False, with nothing
  // changed, for a name without a handler or a type id, and for what is no list.
  bool UpdateEvent(std::string_view name, const Value& records);

  // Views that last until the type's next update; a screen copies what it keeps. A type without events is empty.
  const EventSet& GetEventSetting(int type) const { return GetEventSetting(GetEventTypeName(type)); }
  const EventSet& GetEventSetting(std::string_view name) const;
  const EventSetting* GetEventSetting(int type, int id) const { return Find(GetEventSetting(type), id); }
  const EventSetting* GetEventSetting(std::string_view name, int id) const { return Find(GetEventSetting(name), id); }

  EventStatus CheckEventStatus(int type, int id, TimeStamp now) const;
  bool EventAction(int type, int id, const Value& param, TimeStamp now);

 private:
  struct TypeEntry {
    std::unique_ptr<EventTypeHandler> handler;
    EventSet events;
  };

  EventSetting ReadEvent(const Value& record, EventTypeHandler& handler) const;
  EventTypeHandler& HandlerOf(int type) const;

  std::vector<EventTypeRow> order_;
  TextMap<TypeEntry> types_;
};

}  // namespace perlan::core

// The rules of returning players. The server opens a return period in the save, and for its days the player has a set
// of events of her own, which work like the timed ones but count their dates from the period's start.
#pragma once

#include <span>

#include "core/activity/event.h"
#include "core/group.h"
#include "core/return_back/protocol.h"
#include "core/return_back/record.h"
#include "core/return_back/settings.h"

namespace perlan::core {

class Return final : public Rules<Return> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 44;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;
  // Counts the login day.
  void OnLogin(TimeStamp now);

  // The type order, the events and their status.
  const EventRegistry& events() const { return events_; }
  // Replaces the events of one type. False for an unknown type name.
  bool UpdateEvent(std::string_view name, const Value& records) { return events_.UpdateEvent(name, records); }
  // Feeds every type from RETURN_ACTIVITY_LIST, as the start does.
  void UpdateAllEvents();
  // RETURN_ACTIVITY_LIST by type name. It is parsed once, at the start: the list is built into the program, so no
  // download, update or login can change it.
  const Value& ActivityLists() const { return activityLists_; }

  // Whether the player is returning and the time lies within the event's days. A missing date is the start day.
  bool CheckEventIsActive(const EventSetting& event, TimeStamp now) const;
  // Today or tomorrow.
  bool CheckEventRecentIsActive(const EventSetting& event, TimeStamp now) const;
  // So many days after the start of the period.
  TimeStamp FormatDateTime(std::optional<int> days) const;

  std::span<const SeriesLoginRow> GetSeriesLoginSetting(int eventId) const;
  const SeriesLoginRow* GetSeriesLoginSetting(int eventId, int day) const;

  // The paid diamonds recharged within the event's days.
  Number CountRecharge(const EventSetting& event) const;
  // Of a "pay_reward" event. It keeps no mark: owning the reward is what tells that it was claimed.
  bool CanRecvReward(const EventSetting& event) const;

 private:
  bool c2sReturnAction(TimeStamp now, const EventRequest& request);
  void InitTypeProcTable();

  EventRegistry events_{core()};
  SeriesLoginSettings seriesLogin_;
  Value activityLists_;
};

}  // namespace perlan::core

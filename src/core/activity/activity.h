// The rules of the events that the server announces: their model and dispatch, what running events do to other
// features, the player's progress in them, the boutique, and a few requests that hang on them. Each heading below is
// one source file; the event types are in events/.
#pragma once

#include "core/activity/protocol.h"
#include "core/group.h"
#include "core/player/constants.h"

namespace perlan::core {

struct LoginEventReward;

// The same for everyone; the boutique event that arrived last sets it.
struct BoutiqueActivitySetting {
  TimeStamp tbStartTime;
  TimeStamp tbEndTime;
  Number nRefreshTime = 0;  // seconds from one refill to the next; 0 or less for none
  std::optional<Number> nRefreshMoney2;
};

struct BoutiqueInfo : BoutiqueRecord, BoutiqueActivitySetting {};

struct OpenLottery {
  std::optional<TimeStamp> end;
};

class Activity final : public Rules<Activity> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 20;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // activity.cpp: the settings.
  const std::vector<BoutiqueItemSetting>& GetBoutiqueItemSetting() const { return settings_.boutiqueItems; }
  const BoutiqueItemSetting* GetBoutiqueItemSetting(int itemId) const;
  const std::map<int, SeriesRechargeSetting>* GetSeriesRechargeSetting(int id) const;
  const SeriesRechargeSetting* GetSeriesRechargeSetting(int id, int day) const;

  // event_model.cpp. See EventRegistry; a store reviewer has only six of the types.
  bool UpdateEvent(std::string_view name, const Value& records) { return events_.UpdateEvent(name, records); }
  const std::vector<EventTypeRow>& GetEventOrder() const { return events_.GetEventOrder(); }
  std::optional<int> GetEventType(std::string_view name) const { return events_.GetEventType(name); }
  const EventSet& GetEventSetting(int type) const { return events_.GetEventSetting(type); }
  const EventSet& GetEventSetting(std::string_view name) const { return events_.GetEventSetting(name); }
  const EventSetting* GetEventSetting(int type, int id) const { return events_.GetEventSetting(type, id); }
  const EventSetting* GetEventSetting(std::string_view name, int id) const { return events_.GetEventSetting(name, id); }
  EventStatus CheckEventStatus(int type, int id, TimeStamp now) const;
  bool CheckAuditorShow(std::string_view name) const;
  // Whether the day lies in the event's window; and whether that day or the next does.
  bool CheckEventIsActive(const EventSetting& event, TimeStamp now) const;
  bool CheckEventRecentIsActive(const EventSetting& event, TimeStamp now) const;
  // Nothing for an open end.
  std::optional<TimeStamp> FormatDateTime(const EventDate& date) const;
  std::optional<TimeStamp> FormatDateTime(std::string_view text) const;

  // event_effects.cpp: what running events do to other features.
  int CalcEventExtraTaskNum(TimeStamp now) const;
  // Counts by item.
  std::map<int, int> GetTaskEventItemDrop(TimeStamp now) const;
  std::map<int, int> GetStageEventItemDrop(int stageId, int rank, TimeStamp now) const;
  // Starts the speed-up of a running boost event. Rules call it before they read the rate.
  void UpdateAcceleration(AccelerationKind kind, TimeStamp now);
  std::optional<Number> GetLotteryDiscount(TimeStamp now, int lotteryType) const;
  // The draw table that replaces the diamond lottery's; null for none.
  Value GetLotteryChanceUp(TimeStamp now) const;
  std::optional<int> GetLotteryMinGuarantee(TimeStamp now) const;
  void UpdateLotteryRecord(TimeStamp now);
  bool CheckLotteryLadderEventStatus(TimeStamp now, int lotteryType) const;
  std::optional<OpenLottery> CheckLotteryTypeIsActive(TimeStamp now, int lotteryType) const;
  // A star's windows add up over every update; flowers are taken until a week before a window's end.
  void AddEventStar(int starId, const EventSetting& event);
  bool CanSendFlowerToEventStar(TimeStamp now, int starId) const;
  bool IsShowEventStar(TimeStamp now, int starId) const;

  // event_progress.cpp: what the player has bought and claimed in events.
  bool CheckShareEventStatue(const EventSetting& event) const;
  int GetItemDailyBuyCount(int itemId, TimeStamp now) const;
  void UpdateDailyBuyItem(int itemId, int count, TimeStamp now);
  int GetMoney3BuyCount(int eventId, int itemId) const;
  void SetMoney3BuyCount(int eventId, int itemId, int count);
  bool GetInvestStatus(int eventId) const;
  void SetInvestStatus(int eventId, TimeStamp now);
  bool GetFundRewardStatus(int eventId, int index) const;
  bool SetFundRewardStatus(int eventId, int index);
  // The reward that can be claimed now.
  const LoginEventReward* QueryLoginEventReward(const EventSetting& event, TimeStamp now) const;
  bool GetLoginEventRewardStatus(int eventId, int order) const;
  void SetLoginEventRewardStatus(int eventId, int order, TimeStamp now);
  // Price factors; 1 is no discount.
  Number GetBuyDiscount(int eventId) const;
  Number GetRareBuyDiscount(int eventId) const;

  // boutique.cpp
  void SetBoutiqueActivitySetting(const BoutiqueActivitySetting& setting) { boutique_ = setting; }
  const BoutiqueActivitySetting* GetBoutiqueActivitySetting() const { return Peek(boutique_); }
  // Whether the list has to be filled anew.
  bool CheckBoutiqueRefresh(const BoutiqueInfo& boutique, TimeStamp now) const;
  // A boutique list asked for, fetched or paid, has not come yet.
  bool AwaitsBoutiqueFill() const;

  // extras.cpp
  std::optional<TimeStamp> GetBindTime() const;

 private:
  void InitTypeProcTable();
  bool c2sEventAction(TimeStamp now, const EventRequest& request);
  std::vector<const EventSetting*> WorkingEvents(std::string_view name, TimeStamp now) const;

  bool IsEventStar(TimeStamp now, int starId, int daysBeforeEnd) const;
  bool s2cSyncEvent(const Value& lists);

  bool c2sGetBoutiqueItem(TimeStamp now);
  bool c2sRefreshBoutiqueItem(TimeStamp now);
  bool s2cGetBoutiqueItem(const std::optional<BoutiqueRecord>& boutique);
  void BoutiqueFillCame();

  bool c2sPresentCode(const std::string& code);
  bool s2cPresentCode();
  bool c2sLotteryQueryLadder(TimeStamp now);
  bool s2cLotteryQueryLadder();
  bool c2sSetBindTime(TimeStamp now);
  bool c2sReport(TimeStamp now, const ChatReport& report);

  ActivityState& state();
  const ActivityState& state() const;

  ActivitySettings settings_;
  EventRegistry events_{core()};
  bool eventsSynced_ = false;  // in this login
  std::optional<BoutiqueActivitySetting> boutique_;
  std::map<int, std::vector<std::pair<EventDate, EventDate>>> GardenStarSetting;
};

}  // namespace perlan::core

/*
 * Ties the requests and server messages of events to their handlers, loads the settings and looks
 * them up. Init has to come before the first s2cSyncEvent, because a type's events are accepted
 * only when the type has both a handler and a row in the event order.
 */
#include "core/activity/activity.h"

#include "core/rules.h"

namespace perlan::core {

void Activity::Register(Sync& sync) {
  sync.Add(action::EVENT_ACTION, this, &Activity::c2sEventAction);
  sync.Add(action::GET_BOUTIQUE_ITEM, this, &Activity::c2sGetBoutiqueItem);
  sync.Add(action::REFRESH_BOUTIQUE_ITEM, this, &Activity::c2sRefreshBoutiqueItem);
  sync.Add(action::LOTTERY_QUERY_LADDER, this, &Activity::c2sLotteryQueryLadder);
  sync.Add(action::PRESENT_CODE, this, &Activity::c2sPresentCode);
  sync.Add(action::SET_BIND_TIME, this, &Activity::c2sSetBindTime);
  sync.Add(action::REPORT, this, &Activity::c2sReport);

  sync.Add(message::SYNC_EVENT, this, &Activity::s2cSyncEvent);
  sync.Add(message::GET_BOUTIQUE_ITEM, this, &Activity::s2cGetBoutiqueItem, [this] { BoutiqueFillCame(); });
  // A paid refill brings the same kind of list as a free one, so one handler takes both.
  sync.Add(message::REFRESH_BOUTIQUE_ITEM, this, &Activity::s2cGetBoutiqueItem, [this] { BoutiqueFillCame(); });
  sync.Add(message::LOTTERY_QUERY_LADDER, this, &Activity::s2cLotteryQueryLadder, [this] { s2cLotteryQueryLadder(); });
  sync.Add(message::PRESENT_CODE, this, &Activity::s2cPresentCode, [this] { s2cPresentCode(); });
}

void Activity::Init() {
  InitTypeProcTable();
  events_.SetEventOrder(core().settings.Rows<EventTypeRow>("/common/activity/event_type.csv"));
  settings_ = ActivitySettings::Load(core());
}

// The server changes its lists only at a login, so a second set within one login is out of order and changes nothing.
bool Activity::s2cSyncEvent(const Value& lists) {
  // The flag is set before the lists are looked at, so a first set that is no record uses up this
  // login's turn as well.
  if (std::exchange(eventsSynced_, true)) return false;
  if (const Record* types = lists.AsRecord()) {
    // The answer is dropped on purpose: a type that is refused doesn't keep the others from being
    // updated.
    for (const auto& [type, list] : *types) UpdateEvent(type, list);
  }
  return true;
}

const BoutiqueItemSetting* Activity::GetBoutiqueItemSetting(int itemId) const {
  // Null for an unknown item, which CheckBoutiqueRefresh takes as a sign that the offer is gone
  // and the list needs filling.
  return FindBy(settings_.boutiqueItems, &BoutiqueItemSetting::item_id, itemId);
}

const std::map<int, SeriesRechargeSetting>* Activity::GetSeriesRechargeSetting(int id) const {
  return Find(settings_.seriesRecharges, id);
}

const SeriesRechargeSetting* Activity::GetSeriesRechargeSetting(int id, int day) const {
  return FindWithin(settings_.seriesRecharges, id, day);
}

ActivityState& Activity::state() { return *player().activity; }
const ActivityState& Activity::state() const { return *player().activity; }

}  // namespace perlan::core

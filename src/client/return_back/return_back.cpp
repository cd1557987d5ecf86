/*
 * Joins the return rules in core to the client's windows. Entering the game loads the account's
 * viewed marks and then hands the rules one event list per type, and leaving drops the marks
 * again. Hints, statuses and dates are worked out afresh from the rules and the current time at
 * each call, so windows must ask again to see a change. Claims and purchases go out through the
 * client as one kind of action, told apart by type and id.
 */
#include "client/return_back/return_back.h"

#include "base/text.h"
#include "client/game.h"
#include "client/return_back/ui/screens.h"
#include "client/return_back/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/return_back/protocol.h"
#include "core/return_back/return_back.h"
#include "core/return_back/settings.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// A return period that began longer before the login than this began with an earlier login.
constexpr Number RETURN_MAIL_SECONDS = 60;

}  // namespace

void Return::Register() {
  RegisterReturnWindows(game.Get<Ui>());
  game.Get<Scene>().AddIdleCheck(IdleCheck::RETURN_MAIL, [this] { CheckReturnMail(); });
}

void Return::Init() { viewed_.clear(); }

void Return::OnEnterGame() {
  LoadViewedActivityTable();
  const Value& lists = core.Get<core::Return>().ActivityLists();
  for (const core::ReturnEventName& row : core::EVENT_TYPE_LIST) events_.UpdateReturnEvent(row.name, lists[row.name]);
}

void Return::OnLeaveGame() { viewed_.clear(); }

// Days of zero or less mean no period runs. A period that began 45 seconds before the login
// passes, one of 60 or more is turned away. Neither refusal sets the flag, so a later login in the
// same run can still bring the letter.
void Return::CheckReturnMail() {
  if (ShowReturnMailStatus) return;
  const core::ReturnAbsence absence = core.Get<core::Me>().GetReturnLeaveDay(game.Now());
  if (absence.days <= 0 || absence.secondsBeforeLogin >= RETURN_MAIL_SECONDS) return;
  ShowReturnMailStatus = true;
  game.Get<Ui>().OpenWindow(UI_RETURN_MAIL);
}

EventHints Return::EventHintNum() const {
  EventHints hints;
  const TimeStamp now = game.Now();
  for (const core::EventTypeRow& row : core.Get<core::Return>().events().GetEventOrder()) {
    for (const auto& [id, event] : GetEventSetting(row.type)) {
      const core::EventStatus status = CheckEventStatus(row.type, row.name, id, now);
      if (!status.shown) continue;
      // Shown events are listed even with a hint of zero: hints of 2 and 0 give a total of 2 and
      // two list entries.
      hints.total += status.hint;
      hints.list.push_back({row.type, id, status.hint});
    }
  }
  return hints;
}

int Return::RewardActvityNum() const { return EventHintNum().total; }

bool Return::EventAction(int type, int id, const Value& param, bool atOnce) {
  return static_cast<bool>(game.Get<Client>().PostSync(
      core::action::RETURN_ACTION, {.type = type, .id = id, .param = param}, atOnce ? Send::Now : Send::Later));
}

std::string Return::SaveKey() const { return Text(core.Get<core::Me>().GetAccount(), "/activity"); }

void Return::LoadViewedActivityTable() { viewed_ = ReadViewedPairs(game.Get<Client>(), SaveKey()); }

void Return::SaveViewedActivityTable(int type, int id) {
  // The pair joins the set in memory first, so IsNewActivity turns false at once and the set
  // passed on for saving already holds it.
  viewed_.insert({type, id});
  MergeViewedPairs(game.Get<Client>(), SaveKey(), viewed_);
}

void Return::CloseEventWindow() { game.Get<Activity>().CloseEventWindow(); }

std::pair<std::string, TimeStamp> Return::EscapeDateTime(std::optional<int> days) const {
  const TimeStamp now = game.Now();
  const core::ReturnAbsence absence = core.Get<core::Me>().GetReturnLeaveDay(now);
  if (absence.days <= 0) return {"已结束", now};
  // Missing days count as zero, which gives the start itself; a start on 5 March with 2 days gives
  // "3月7日".
  const TimeStamp time = Time::AddTime(absence.start, {.days = static_cast<Number>(days.value_or(0))});
  const CalendarTime date = Time::BuildTime(core.calendar, time);
  return {Text(date.nMon, "月", date.nDay, "日"), time};
}

// Goes through the text once, left to right, and does not scan what it has put in, so a player
// name that contains "#leaveday#" stays as it is. Other bytes are copied one by one, which keeps
// multi-byte characters whole.
std::string Return::EscapeDesc(std::string_view text) const {
  const core::ReturnAbsence absence = core.Get<core::Me>().GetReturnLeaveDay(game.Now());
  const std::string name = core.Get<core::Me>().GetPlayerName();
  const std::string days = Text(absence.days > 0 ? absence.days : 0);
  std::string result;
  while (!text.empty()) {
    if (text.starts_with("#playername#")) {
      result += name;
      text.remove_prefix(std::string_view("#playername#").size());
    } else if (text.starts_with("#leaveday#")) {
      result += days;
      text.remove_prefix(std::string_view("#leaveday#").size());
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

const core::EventSet& Return::GetEventSetting(int type, std::string_view) const {
  return core.Get<core::Return>().events().GetEventSetting(type);
}

core::EventStatus Return::CheckEventStatus(int type, std::string_view, int id, TimeStamp now) const {
  return core.Get<core::Return>().events().CheckEventStatus(type, id, now);
}

}  // namespace perlan::client

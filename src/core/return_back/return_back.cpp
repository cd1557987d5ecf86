/*
 * Keeps the period of events that a player gets after a long absence. OnLoad takes up the running
 * period or the server's offer of a new one, OnLogin counts the days on which the player logs in,
 * and OnSave writes the period back. Event dates are offsets in days from the start of that
 * period, turned into times by FormatDateTime. The handlers of the event types call back into this
 * class for activity, recharge and login rewards.
 */
#include "core/return_back/return_back.h"

#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

struct SavedSeries {
  int id = 0;
  SeriesLoginProgress progress;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("time", progress.tbGetRewardTime);
    io.Optional("day", progress.nGetRewardDay);
    io.Check(progress.nGetRewardDay >= 0, "day", "negative");
  }
};

struct SavedPeriod {
  std::optional<TimeStamp> leaveTime;
  TimeStamp startTime;
  int loginDay = 1;
  std::optional<TimeStamp> lastLogin;
  std::vector<SavedSeries> series;

  // The start day is day 0, so a period that starts on the 1st still runs on the 7th (6 < 7) and
  // is over on the 8th.
  bool RunsAt(TimeStamp now) const { return leaveTime && Time::CompareDay(now, startTime) < RETURN_RUN_DAY; }

  void Describe(auto& io) {
    io.Optional("leave_time", leaveTime);
    // Relies on leave_time being read just before: without it there is no period, and no start is
    // demanded.
    if (leaveTime) io.Required("start_time", startTime);
    io.Optional("login_day", loginDay);
    io.Optional("last_login", lastLogin);
    io.Sparse("series_login", series);
  }
};

// The running period's fields lie at the top level, with the offer nested beside them. OnSave
// writes a plain SavedPeriod, so an offer once taken is saved as the running period.
struct SavedReturn : SavedPeriod {
  SavedPeriod next;  // the server's offer of a period, taken at a login at which none runs

  void Describe(auto& io) {
    SavedPeriod::Describe(io);
    io.Optional("new_return", next);
  }
};

}  // namespace

void Return::Register(Sync& sync) { sync.Add(action::RETURN_ACTION, this, &Return::c2sReturnAction); }

void Return::Init() {
  InitTypeProcTable();
  std::vector<EventTypeRow> order;
  for (const ReturnEventName& row : EVENT_TYPE_LIST) order.push_back({row.type, std::string(row.name)});
  events_.SetEventOrder(std::move(order));
  seriesLogin_ = LoadSeriesLoginSettings(core().settings);
  activityLists_ = core().codecs.ParseJson(RETURN_ACTIVITY_LIST).value();
  // Must stay last: the handlers, the login rewards and the activity lists are all used while the
  // events are updated.
  UpdateAllEvents();
}

void Return::UpdateAllEvents() {
  for (const ReturnEventName& row : EVENT_TYPE_LIST) UpdateEvent(row.name, activityLists_[row.name]);
}

void Return::OnLoad(const Saved& saved) {
  const TimeStamp login = player().tbLoginTime;
  const auto save = saved.ReadOrEmpty<SavedReturn>();
  // A running period wins over an offer. If neither has a leave time, the player is left without a
  // record.
  const SavedPeriod& period = save.RunsAt(login) ? save : save.next;
  if (!period.leaveTime) return;

  // A missing last login becomes this login, so OnLogin on the same day does not count that day
  // twice.
  ReturnRecord record{*period.leaveTime, period.startTime, period.loginDay, period.lastLogin.value_or(login), {}};
  for (const SavedSeries& row : period.series) record.tbSeriesLogin[row.id] = row.progress;
  player().return_back->tbReturn = std::move(record);
}

void Return::OnLogin(TimeStamp now) {
  std::optional<ReturnRecord>& record = player().return_back->tbReturn;
  if (!record) return;
  // Compared before the last login is renewed. Logins on days 1, 1 and 4 of a new period give 2
  // login days: days without a login do not count.
  if (IsNewDay(record->tbLastLoginTime, now, Resets::OnLaterDay)) ++record->nLoginDay;
  record->tbLastLoginTime = now;
}

Value Return::OnSave(std::optional<TimeStamp> now) const {
  const std::optional<ReturnRecord>& record = player().return_back->tbReturn;
  if (!record) return {};
  SavedPeriod save{record->tbLeaveTime, record->tbStartTime, record->nLoginDay, record->tbLastLoginTime, {}};
  // Given a time, a finished period is dropped from the save; without one it is written whatever
  // its age.
  if (now && !save.RunsAt(*now)) return {};
  for (const auto& [id, progress] : record->tbSeriesLogin) save.series.push_back({id, progress});
  return Encode(save);
}

bool Return::CheckEventIsActive(const EventSetting& event, TimeStamp now) const {
  // Both ends are included. For a period started on the 1st, an event from day 2 to day 4 runs
  // from the 3rd to the 5th.
  return core().Get<Me>().GetReturnLeaveDay(now).days > 0 &&
         Time::CompareDay(now, FormatDateTime(event.begin_date.days)) >= 0 &&
         Time::CompareDay(now, FormatDateTime(event.end_date.days)) <= 0;
}

bool Return::CheckEventRecentIsActive(const EventSetting& event, TimeStamp now) const {
  // Asking again as of tomorrow also takes in an event that opens the next day.
  return CheckEventIsActive(event, now) || CheckEventIsActive(event, Time::AddTime(now, {.days = 1}));
}

TimeStamp Return::FormatDateTime(std::optional<int> days) const {
  const std::optional<ReturnRecord>& record = player().return_back->tbReturn;
  // A missing offset means the start day itself. Without a record the days count from the initial
  // time, so callers need not check for one.
  return Time::AddTime(record ? record->tbStartTime : Time::GetInitTime(),
                       {.days = static_cast<Number>(days.value_or(0))});
}

std::span<const SeriesLoginRow> Return::GetSeriesLoginSetting(int eventId) const {
  const std::vector<SeriesLoginRow>* rows = Find(seriesLogin_, eventId);
  // An unknown event gives an empty span, which SeriesLogin::InitSetting turns into an error. The
  // span views seriesLogin_ and holds no rows itself.
  return rows ? *rows : std::span<const SeriesLoginRow>();
}

const SeriesLoginRow* Return::GetSeriesLoginSetting(int eventId, int day) const {
  const std::span<const SeriesLoginRow> rows = GetSeriesLoginSetting(eventId);
  return Nth(rows, day);
}

Number Return::CountRecharge(const EventSetting& event) const {
  return core().Get<MoneyHistory>().CountRechargeRecord(FormatDateTime(event.begin_date.days),
                                                        FormatDateTime(event.end_date.days));
}

bool Return::CanRecvReward(const EventSetting& event) const {
  const auto& prize = event.Terms<RechargePrize>();
  // Ownership rules out a second claim, however much was recharged; reaching the required amount
  // exactly is enough.
  return !prize.IsOwned(core()) && CountRecharge(event) >= prize.require_recharge;
}

bool Return::c2sReturnAction(TimeStamp now, const EventRequest& request) {
  return events_.EventAction(request.type, request.id, request.param, now);
}

}  // namespace perlan::core

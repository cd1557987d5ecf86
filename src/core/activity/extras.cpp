// Gift codes, the lottery ranking's request, the bind time and chat reports.
#include "core/activity/activity.h"
#include "core/rules.h"
#include "core/shared/cool_down.h"

namespace perlan::core {

// The server checks the code and sends its rewards by mail.
bool Activity::c2sPresentCode(const std::string& code) { return !code.empty() && state().bPresentExchangeBusy.Take(); }

bool Activity::s2cPresentCode() { return state().bPresentExchangeBusy.Release(); }

// The wait starts again also when the last query is still unanswered.
bool Activity::c2sLotteryQueryLadder(TimeStamp now) {
  std::optional<TimeStamp>& last = state().tbLotteryQueryLadderTime;
  if (!HasPassed(SEARCH_REFRESH_TIME, last, now)) return false;
  last = now;
  return state().bLotteryQueryLadderBusy.Take();
}

bool Activity::s2cLotteryQueryLadder() { return state().bLotteryQueryLadderBusy.Release(); }

std::optional<TimeStamp> Activity::GetBindTime() const { return state().tbBindTime; }

bool Activity::c2sSetBindTime(TimeStamp now) {
  if (!state().tbBindTime) state().tbBindTime = now;
  return true;
}

bool Activity::c2sReport(TimeStamp now, const ChatReport& report) {
  if (core().Get<Me>().GetReportCount(now) >= REPORT_DAILY_COUNT) return false;
  core().Get<Me>().AddReportCount(now);
  core().RecordLog("report",
                   {{"reporter", core().Get<Me>().GetAccount()}, {"account", report.account}, {"msg", report.msg}});
  return true;
}

}  // namespace perlan::core

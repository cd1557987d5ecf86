/*
 * Hands out the current date, the history and troubles by star, and the day's requests for help,
 * without copying them. AddDateStar is the one method that changes the record.
 */
#include "core/me/dates.h"

#include "core/date/record.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

const DateRecord* MeDates::GetCurrentDate() const { return Peek(player().date->tbCurrentDate); }

const std::map<int, DateHistory>& MeDates::GetDateHistory() const { return player().date->tbDateHistory; }

const DateHistory* MeDates::GetDateHistory(int starId) const { return Find(GetDateHistory(), starId); }

const std::map<int, DateTroubleRecord>& MeDates::GetDateTrouble() const { return player().date->tbDateTrouble; }

const DateTroubleRecord* MeDates::GetDateTrouble(int starId) const { return Find(GetDateTrouble(), starId); }

const DateSeekHelpRecord& MeDates::GetDateSeekHelpRecord(TimeStamp now) const {
  // Static, because the caller gets a reference that must outlive this call. The record of another
  // day is left as it is and merely not shown.
  static const DateSeekHelpRecord nobody;
  const DateSeekHelpRecord& asked = player().date->tbDateSeekHelp;
  return IsNewDay(asked.tbLastTime, now, Resets::OnOtherDay) ? nobody : asked;
}

bool MeDates::AddDateStar(Number amount) {
  Ensure(amount >= 0, "negative date progress");
  std::optional<DateRecord>& date = player().date->tbCurrentDate;
  // Progress picked up with no date running is dropped.
  if (amount == 0 || !date) return false;
  date->nStar += amount;
  return true;
}

}  // namespace perlan::core

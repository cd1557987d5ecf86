/*
 * Keeps a time for each account marked to be shown, and handles party coins as an ordinary item.
 * The marks are not cleared when the day turns: the reads that take a time leave out those of
 * other days, and the next SetBeeShow with a time deletes them.
 */
#include "core/me/bee.h"

#include "core/bee/constants.h"
#include "core/bee/record.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

const TextMap<TimeStamp>& MeBee::GetBeeShow() const { return player().bee->tbBee.tbShowList; }

TextMap<TimeStamp> MeBee::GetBeeShow(TimeStamp now) const {
  // Filtered in a copy, since a const read must not drop the stored marks.
  TextMap<TimeStamp> today = GetBeeShow();
  std::erase_if(today, [&](const auto& mark) { return IsNewDay(mark.second, now, Resets::OnOtherDay); });
  return today;
}

bool MeBee::GetBeeShow(TimeStamp now, std::string_view account) const {
  const TimeStamp* marked = Find(GetBeeShow(), account);
  return marked && !IsNewDay(*marked, now, Resets::OnOtherDay);
}

void MeBee::SetBeeShow(std::optional<TimeStamp> time, const std::string& account) {
  TextMap<TimeStamp>& marks = player().bee->tbBee.tbShowList;
  if (time) {
    // The marks of other days show nobody, and the next save leaves them out.
    std::erase_if(marks, [&](const auto& mark) { return IsNewDay(mark.second, *time, Resets::OnOtherDay); });
    // An account already marked gets the new time in place of its old one.
    marks[account] = *time;
  } else {
    marks.erase(account);
  }
}

int MeBee::GetBeeCoin() const { return core().Get<Me>().GetItemCount(BEE_COIN_ITEM_ID); }
void MeBee::AddBeeCoin(int count) { core().Get<Me>().AddItem(BEE_COIN_ITEM_ID, count); }
void MeBee::CostBeeCoin(int count) { core().Get<Me>().RemoveItem(BEE_COIN_ITEM_ID, count); }

bool MeBee::InvalidBeeScene(TimeStamp now) const {
  return IsNewDay(player().bee->tbBee.tbJoinTime, now, Resets::OnLaterDay);
}

}  // namespace perlan::core

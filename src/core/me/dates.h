// The current player's dates.
#pragma once

#include <map>

#include "core/group.h"

namespace perlan::core {

struct DateHistory;
struct DateRecord;
struct DateSeekHelpRecord;
struct DateTroubleRecord;

class MeDates : public Rules<MeDates, CorePart> {
 public:
  using Rules::Rules;

  const DateRecord* GetCurrentDate() const;
  const std::map<int, DateHistory>& GetDateHistory() const;
  const DateHistory* GetDateHistory(int starId) const;
  const std::map<int, DateTroubleRecord>& GetDateTrouble() const;
  const DateTroubleRecord* GetDateTrouble(int starId) const;
  // The friends asked on that day.
  const DateSeekHelpRecord& GetDateSeekHelpRecord(TimeStamp now) const;

  // For picked-up progress.
  bool AddDateStar(Number amount);
};

}  // namespace perlan::core

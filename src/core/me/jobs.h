// The current player's film jobs.
#pragma once

#include <map>

#include "core/group.h"

namespace perlan::core {

struct JobHistory;
struct JobRecord;

struct JobInviteCheck {
  int countingId = 0;  // the star that the invitation counts for
  int count = 0;       // that star's invitations today
  bool starUsedUp = false;
  bool totalUsedUp = false;

  explicit operator bool() const { return !starUsedUp && !totalUsedUp; }
};

class MeJobs : public Rules<MeJobs, CorePart> {
 public:
  using Rules::Rules;

  const JobRecord* GetCurrentJob() const;
  const std::map<int, JobHistory>& GetJobHistory() const;
  const JobHistory* GetJobHistory(int jobId) const;
  // By the daily limits alone.
  JobInviteCheck CanJobInviteStar(int starId, TimeStamp now) const;

  // For picked-up progress.
  bool AddJobStar(Number amount);
};

}  // namespace perlan::core

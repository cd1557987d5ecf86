/*
 * Reads the job records, checks the day's invitations against the star's and the VIP level's
 * limits, and adds progress to the running job.
 */
#include "core/me/jobs.h"

#include "core/job/job.h"
#include "core/rules.h"
#include "core/star/star.h"
#include "core/vip/vip.h"

namespace perlan::core {

const JobRecord* MeJobs::GetCurrentJob() const { return Peek(player().job->tbCurrentJob); }

const std::map<int, JobHistory>& MeJobs::GetJobHistory() const { return player().job->tbJobHistory; }

const JobHistory* MeJobs::GetJobHistory(int jobId) const { return Find(GetJobHistory(), jobId); }

JobInviteCheck MeJobs::CanJobInviteStar(int starId, TimeStamp now) const {
  const std::map<int, JobInviteRecord>& invites = player().job->tbJobInvite;
  int total = 0;
  for (const auto& [id, invite] : invites) total += invite.On(now);

  const StarSetting* star = core().Get<Star>().GetStarSetting(starId);
  // A star that belongs to another shares that one's count: if star 12 belongs to 5, inviting 12
  // is checked against the invitations of 5. An unknown star counts for itself.
  JobInviteCheck check{.countingId = star ? star->belong.value_or(starId) : starId};
  check.count = FindOr(invites, check.countingId).On(now);
  // Both limits are worked out, so a caller can tell which one is reached.
  check.starUsedUp = check.count >= JOB_INVITE_STAR_DALIY_LIMIT;
  // The day's first invitation is always allowed.
  check.totalUsedUp = total > 0 && total >= core().Get<Vip>().GetOwnVipSetting().max_invitestar;
  return check;
}

bool MeJobs::AddJobStar(Number amount) {
  Ensure(amount >= 0, "negative job progress");
  // Zero leaves before the job is looked at, so it logs no warning.
  if (amount == 0) return false;
  std::optional<JobRecord>& job = player().job->tbCurrentJob;
  if (!job || !job->tbStartTime) {
    core().log.Warning(job ? "AddJobStar 工作没有开始" : "AddJobStar 没有工作");
    return false;
  }
  *job->nStar += amount;
  return true;
}

}  // namespace perlan::core

/*
 * Takes a job from booking to its start through tbCurrentJob, which holds at most one job. Each
 * step looks at which members are set and returns false when it comes out of order. The start has
 * two halves, joined by bBeginJobBusy: c2sBeginJob takes the flag, and s2cBeginJob releases it and
 * fills in what the server decided.
 */
#include "core/baby/baby.h"
#include "core/job/job.h"
#include "core/rules.h"
#include "core/stage/record.h"

namespace perlan::core {

const JobCondition* Job::GetNextCondition(int jobId) const {
  const JobSetting* content = GetJobSetting(jobId);
  const JobHistory* history = core().Get<Me>().GetJobHistory(jobId);
  // Counts the booking that comes next: after 2 finishes the row for booking 3 is looked up. Null
  // means an unknown job or one without conditions, which MeetsCondition lets pass.
  return content ? content->GetCondition(history ? history->nTotalFinish + 1 : 1) : nullptr;
}

bool Job::MeetsCondition(int jobId) const {
  const JobCondition* need = GetNextCondition(jobId);
  const StageAttrib& own = core().Get<Me>().GetStageAttrib();
  return !need || (own.nWisdom >= need->wisdom && own.nBeauty >= need->beauty && own.nElegance >= need->elegance &&
                   own.nActing >= need->acting);
}

bool Job::c2sOrderJob(TimeStamp now, int jobId) {
  const JobEntry* job = GetJobList(jobId);
  // An unknown id has to stop here, since IsBabyJob below dereferences the entry without a check.
  if (state().tbCurrentJob || !job) return false;
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  if (base.nLevel < job->req_lv || base.nRank < job->req_rank) return false;
  if (job->property && !core().Get<Me>().JudgeTaskProperty(*job->property)) return false;
  if (!(IsBabyJob(jobId) ? core().Get<Baby>().CanOrderBabyJob(now) : MeetsCondition(jobId))) return false;
  state().tbCurrentJob = JobRecord{.nJobId = jobId};
  return true;
}

bool Job::c2sReadJobScript(const JobScriptPair& lines) {
  std::optional<JobRecord>& job = state().tbCurrentJob;
  if (!job || job->nStar || job->tbScript || lines[0] == lines[1]) return false;
  const auto& script = ContentOf(*job).script;
  if (!script.contains(lines[0]) || !script.contains(lines[1])) return false;
  job->tbScript = lines;
  return true;
}

bool Job::c2sCheckJobScript(int score) {
  std::optional<JobRecord>& job = state().tbCurrentJob;
  if (!job || !job->tbScript || score < 0 || score > 2) return false;
  const JobScriptStars& stars = ContentOf(*job).stage.script;
  job->tbScript.reset();
  // The range check above keeps the index valid: 0 right answers give bad_star, 1 normal_star and
  // 2 nice_star. The result is also the progress that the job starts with.
  job->nStar = job->nReadStar = std::array{stars.bad_star, stars.normal_star, stars.nice_star}[score];
  job->nMaxStar = CalcMaxStar(job->nJobId);
  return true;
}

// Only between reading the script and the start.
bool Job::c2sQuitJob() {
  std::optional<JobRecord>& job = state().tbCurrentJob;
  // A start that waits for the server blocks quitting; otherwise the answer could find no job to
  // start.
  if (state().bBeginJobBusy || !job || job->tbStartTime || (!job->tbScript && !job->nStar)) return false;
  job.reset();
  return true;
}

bool Job::c2sBeginJob() {
  const JobRecord* job = core().Get<Me>().GetCurrentJob();
  return job && !job->tbStartTime && state().bBeginJobBusy.Take();
}

bool Job::s2cBeginJob(const JobStart& start) {
  if (!state().bBeginJobBusy) return false;
  // Released before the job is checked, so a start that is turned down below doesn't leave the
  // flag taken.
  state().bBeginJobBusy.Release();
  std::optional<JobRecord>& job = state().tbCurrentJob;
  if (!job || !job->nStar || job->tbStartTime) return false;

  const JobSetting& content = ContentOf(*job);
  job->nStarId = content.BroughtStar();
  if (content.HasFixedGroups()) job->nGroup = 0;
  job->nRandSeed = start.seed;
  RefreshPop(*job);
  job->tbStartTime = start.time;
  if (IsBabyJob(job->nJobId)) core().Get<Baby>().OrderJob(start.time);
  return true;
}

}  // namespace perlan::core

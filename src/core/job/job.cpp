/*
 * Connects the job actions and messages to their rules, loads the settings, and carries the
 * player's jobs between the state and the save. OnLoad checks saved rows against the settings and
 * the login time, and LoadCurrentJob rebuilds what the save doesn't hold. GetJobList and
 * GetJobSetting return null for an unknown id, while ContentOf and IsBabyJob dereference the
 * result, so their callers need a known id. The held job meets this, because c2sOrderJob and
 * OnLoad accept only listed jobs.
 */
#include "core/job/job.h"

#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

// One entry of tbJobInvite as a row, with the map's key written as starid.
struct SavedInvite {
  int starId = 0;
  JobInviteRecord invite;

  void Describe(Fields& io) {
    io.Required("starid", starId);
    io.Optional("num", invite.nCount);
    io.Optional("time", invite.tbTime);
  }
};

struct SavedJobs {
  std::vector<JobHistory> history;
  std::vector<SavedInvite> invite;
  std::optional<JobRecord> current;

  void Describe(Fields& io) {
    io.Sparse("history", history);
    io.Sparse("invite", invite);
    io.Optional("current", current);
  }
};

}  // namespace

// Two members stay out of the save: nMaxStar, which LoadCurrentJob works out again, and
// nRewardMoney1, which restarts at 0 with each load.
void JobRecord::Describe(Fields& io) {
  io.Required("id", nJobId);
  io.Optional("script", tbScript);
  io.Optional("star", nStar);
  if (nStar) io.Optional("readstar", nReadStar);
  io.Optional("time", tbStartTime);
  // The fields below exist only for a started job, so a booked one ends here.
  if (!tbStartTime) return;
  // GetJobReward dereferences nStar once there is a start time, so a save with the time but no
  // star must not pass.
  io.Check(nStar.has_value(), "star", "missing");
  io.Optional("seed", nRandSeed);
  io.Optional("group", nGroup);
  io.Optional("starid", nStarId);
  io.Check(nGroup.value_or(0) >= 0, "group", "negative");
  DescribePops(io, tbPop);
}

void JobHistory::Describe(Fields& io) {
  io.Required("id", nJobId);
  GradeHistory::Describe(io);
}

void Job::Register(Sync& sync) {
  sync.Add(action::ORDER_JOB, this, &Job::c2sOrderJob);
  sync.Add(action::READ_JOB_SCRIPT, this, &Job::c2sReadJobScript);
  sync.Add(action::CHECK_JOB_SCRIPT, this, &Job::c2sCheckJobScript);
  sync.Add(action::BEGIN_JOB, this, &Job::c2sBeginJob);
  sync.Add(action::DO_JOB, this, &Job::c2sDoJob);
  sync.Add(action::INVITE_JOB_STAR, this, &Job::c2sInviteJobStar);
  sync.Add(action::CHAT_JOB_STAR, this, &Job::c2sChatJobStar);
  sync.Add(action::CHAT_JOB_BABY, this, &Job::c2sChatJobBaby);
  sync.Add(action::END_JOB, this, &Job::c2sEndJob);
  sync.Add(action::QUIT_JOB, this, &Job::c2sQuitJob);
  sync.Add(action::QUICK_JOB, this, &Job::c2sQuickJob);
  // Each message that answers a request brings a lambda that clears the request's pending mark. A
  // mark left behind would block what tests it: c2sEndJob, for one, refuses while tbEndJobTime is
  // set.
  sync.Add(message::BEGIN_JOB, this, &Job::s2cBeginJob, [this] { state().bBeginJobBusy.Release(); });
  sync.Add(message::END_JOB, this, &Job::s2cEndJob, [this] { state().tbEndJobTime.reset(); });
  sync.Add(message::QUICK_JOB, this, &Job::s2cQuickJob, [this] { state().bQuickJobBusy.Release(); });
}

void Job::Init() { settings_ = JobSettings::Load(core().settings); }

// What concerns a job that has left the settings is forgotten.
void Job::OnLoad(const Saved& saved) {
  const auto jobs = saved.ReadOrEmpty<SavedJobs>();
  for (const JobHistory& history : jobs.history) {
    if (GetJobList(history.nJobId)) state().tbJobHistory[history.nJobId] = history;
  }
  for (const SavedInvite& row : jobs.invite) {
    // A count that reads 0 at the login time has lapsed and isn't restored.
    if (row.invite.On(player().tbLoginTime) > 0) state().tbJobInvite[row.starId] = row.invite;
  }
  if (jobs.current && GetJobList(jobs.current->nJobId)) LoadCurrentJob(*jobs.current);
}

void Job::LoadCurrentJob(JobRecord job) {
  const JobSetting& content = ContentOf(job);
  if (job.nStar) job.nMaxStar = CalcMaxStar(job.nJobId);
  if (job.tbStartTime) {
    // The star that the settings bring replaces the saved one. A star that the settings no longer
    // know is dropped on the next line.
    if (content.BroughtStar()) job.nStarId = content.BroughtStar();
    if (job.nStarId && !core().Get<Star>().GetStarSetting(*job.nStarId)) job.nStarId.reset();
    // The save doesn't tell an empty group from none, but after the last group no chat is due.
    if (content.HasFixedGroups() && !job.nGroup) job.tbPop = PopMap();
  }
  state().tbCurrentJob = std::move(job);
}

Value Job::OnSave(std::optional<TimeStamp> now) const {
  SavedJobs jobs{.current = state().tbCurrentJob};
  for (const auto& [jobId, history] : state().tbJobHistory) {
    // For a job left out here, GetNextCondition starts again at booking 1 after the next load.
    if (KeepsHistory(jobId)) jobs.history.push_back(history);
  }
  // Without the invitations that a login at `now` would find spent, so that the save settles.
  for (const auto& [starId, invite] : state().tbJobInvite) {
    if (!now || invite.On(*now) > 0) jobs.invite.push_back({starId, invite});
  }
  Value saved = Encode(jobs);
  // With nothing to keep, the result is a null value instead of an empty table.
  return saved.IsEmptyTable() ? Value() : std::move(saved);
}

// Of serials, and of the jobs that the story has opened and not closed again.
bool Job::KeepsHistory(int jobId) const {
  // The entry is there for every job in the history: OnLoad skips unlisted ones, and s2cEndJob
  // adds only the held job.
  const std::optional<std::string>& property = GetJobList(jobId)->property;
  return settings().serials.contains(jobId) || (property && core().Get<Me>().JudgeTaskProperty(*property));
}

const JobEntry* Job::GetJobList(int jobId) const { return Find(settings().entries, jobId); }

const JobSetting* Job::GetJobSetting(int jobId) const { return Find(settings_.contents, jobId); }

const JobInviteSetting* Job::GetInviteSetting(int rank) const { return Find(settings().invites, rank); }

Number Job::CalcMaxStar(int jobId) const {
  const JobSetting& content = Require(GetJobSetting(jobId), "no such job");
  if (content.HasFixedGroups()) return CountGroupStars(content.group, content.pop, content.stage.pop.star);
  // The last graded row sets the goal. The index is valid because JobStage::Describe demands at
  // least JOB_STAR_MAX rows when there is no flat reward.
  return content.stage.star_reward[JOB_STAR_MAX - 1].req_star;
}

const JobSetting& Job::ContentOf(const JobRecord& job) const { return *GetJobSetting(job.nJobId); }

bool Job::IsBabyJob(int jobId) const { return GetJobList(jobId)->job_type == JOB_TYPE_BABY; }

JobState& Job::state() { return *player().job; }
const JobState& Job::state() const { return *player().job; }

}  // namespace perlan::core

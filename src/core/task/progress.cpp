/*
 * Decides whether sub-tasks have reached their goals and keeps the progress that can't be read
 * from elsewhere. Most goals are checked directly against the player's current state by
 * SubTaskCheck. Others need events: the Update methods raise a counter in each open sub-task of
 * one type, and the Refresh methods copy star results of jobs and dates into the task's record.
 * Those results belong to the task, so its sub-tasks share them. A job or date counts only if it
 * ended after the start, apart from the total stars of a job.
 */
#include "core/baby/record.h"
#include "core/date/record.h"
#include "core/estimate/record.h"
#include "core/guild/record.h"
#include "core/job/record.h"
#include "core/rules.h"
#include "core/share/record.h"
#include "core/star/record.h"
#include "core/task/task.h"
#include "core/whisper/whisper.h"

namespace perlan::core {
namespace {

// In a goal, any job or any star.
constexpr int ANY = 0;

// While a task is active, tbLastTime is its start. The same moment still counts: for a start at
// 500, a job that ended at 500 is in and one at 499 is out. No time at all means it never
// happened.
bool SinceStart(const TaskRecord& task, std::optional<TimeStamp> time) { return time && *time >= task.tbLastTime; }

// Whether that job, or a date with that star, has ended since the task started.
template <class History>
bool FinishedSinceStart(const TaskRecord& task, const std::map<int, History>& histories, int id) {
  // For ANY, one entry in the history that ended late enough is sufficient.
  if (id == ANY) return FindIf(histories, [&](const auto& entry) { return SinceStart(task, entry.second.tbLastTime); });
  const History* history = Find(histories, id);
  return history && SinceStart(task, history->tbLastTime);
}

// Whether one open sub-task has reached its goal. It only reads.
class SubTaskCheck {
 public:
  // Keeps references only, so it must not outlive the records passed in. IsSubTaskFinished uses it
  // as a temporary.
  SubTaskCheck(const View& core, const TaskRecord& task, const SubTaskRecord& open, const SubTaskSetting& setting)
      : core_(core), me_(core.Get<Me>()), task_(task), open_(open), setting_(setting) {}

  // The type decides how cond is read, so each case must use the accessor that fits its goal. A
  // type not named in the switch is never done.
  bool IsDone(TimeStamp now) const {
    const BaseAttrib& base = me_.GetBaseAttrib();
    using enum SubTaskType;
    // clang-format off
    switch (setting_.type) {
      case LevelUp:       return base.nLevel >= number();
      case GetMoney:      return base.nMoney1 >= number();
      case GetRank:       return base.nRank >= number();
      // The costume may belong to the player or to a baby.
      case GetCostume:    return me_.GetCostumeStatus(number()) || me_.GetBabyCostumeStatus(number());
      case GetCloth:      return Count(me_.GetWearing()) >= number();
      case WearCostume:   return DoneWearCostume();
      case DialogNpc:     return open_.dialog && IsTalkOver(setting_.As<DialogGoal>().talkstep, *open_.dialog);
      // The goal is the number of entries in pop, and a missing count is taken as 0.
      case TouchPop:      return open_.count.value_or(0) >= Count(setting_.pop);
      case GotoScene:     return InScene();
      case Guide:         return me_.GetGuideInfo() >= number();
      case Share:         return core_.Get<Task>().GetTaskShareCount(now) >= number();
      case OrderJob:      return me_.GetCurrentJob() && me_.GetCurrentJob()->nJobId == number();
      // Needs all three at once: a current job, its script, and the player in the scene of the
      // goal.
      case ReadScript:    return me_.GetCurrentJob() && me_.GetCurrentJob()->tbScript && InScene();
      case FinishJob:     return DoneFinishJob(number());
      case StarFinishJob: return task_.bStarId && DoneFinishJob(job().jobid);
      case JobStar:       return DoneJobStar();
      case JobStarTotal:  return task_.nJobStar >= job().star;
      // Both compare the same nJobStar. They differ in how RefreshJobTaskStatus fills it: with the
      // last run's stars for StarJob, with a sum over the runs for StarJobTotal.
      case StarJob:
      case StarJobTotal:  return task_.nJobStar >= job().jobstar && DoneFinishJob(job().jobid);
      case StarDate:      return DoneStarDate();
      case FinishParty:   return me_.IsPartyFinished(number());
      // The goal can be either way round: true asks for a marriage, false for none.
      case Married:       return me_.GetMarriedStar().has_value() == setting_.As<bool>();
      case MateFavor:     return DoneMateFavor();
      // Done when there is lesson information but no lesson under way. A player without any such
      // information isn't done.
      case Lesson:        return me_.GetBabyLessonInfo() && !me_.GetBabyLessonInfo()->tbCur;
      case Disney:        return me_.GetDisneyInfo() && !me_.GetDisneyInfo()->tbCur;
      case SecondBaby:    return me_.GetBabyCount() == 2;
      case JoinGuild:     return me_.GetPlayerGuildInfo() && me_.GetPlayerGuildInfo()->sGuildId;
      // Only the client knows the friends and the photos, and it does not ask before there are enough.
      case MakeFriend:
      case UploadPhoto:   return true;
      // This goal and those below can be reached only by a female player.
      case EstimateStar:  return IsFemale() && DoneEstimateStar();
      case PushMessage:   return IsFemale() && core_.Get<Whisper>().StarMsgIsFinish(setting_.As<MessageGoal>().msg_id).finished;
      // These have no state of their own to look at and rely on the counter raised by
      // CountForSubTasks.
      case Estimate:
      case HarvestFlower:
      case PlantFlower:
      case Interview:
      case LuckyCat:      return IsFemale() && open_.count.value_or(0) >= number();
    }
    // clang-format on
    return false;
  }

 private:
  int number() const { return setting_.As<int>(); }
  const JobGoal& job() const { return setting_.As<JobGoal>(); }
  bool InScene() const { return me_.GetCurrentScene() == setting_.As<std::string>(); }
  bool IsFemale() const { return me_.GetPlayerSex() == PLAYER_FEMALE; }

  // It is enough that the player or any one of the children wears it now.
  bool DoneWearCostume() const {
    return Contains(me_.GetWearing(), number()) ||
           std::ranges::any_of(me_.GetBabyBaseAttrib(),
                               [this](const BabyAttrib* child) { return Contains(child->tbWearing, number()); });
  }

  bool DoneFinishJob(int jobId) const { return FinishedSinceStart(task_, me_.GetJobHistory(), jobId); }

  bool DoneJobStar() const {
    const JobHistory* history = me_.GetJobHistory(job().jobid);
    return history && history->nBestStar >= job().star && SinceStart(task_, history->tbLastTime);
  }

  // nDateStar alone doesn't tell which star the date was with, so the history of the goal's star
  // is checked as well.
  bool DoneStarDate() const {
    const auto& goal = setting_.As<DateGoal>();
    return task_.nDateStar >= goal.datestar && FinishedSinceStart(task_, me_.GetDateHistory(), goal.starid);
  }

  // An unmarried player has no spouse to look up and is simply not done.
  bool DoneMateFavor() const {
    const std::optional<int> spouse = me_.GetMarriedStar();
    return spouse && me_.GetStarStatus(*spouse)->nFavorLevel >= number();
  }

  bool DoneEstimateStar() const {
    const auto& goal = setting_.As<ShootGoal>();
    const EstimateHistory* shoot = me_.GetEstimateHistory(goal.estimateid);
    return shoot && shoot->nStar >= goal.star && SinceStart(task_, shoot->tbTime);
  }

  const View& core_;
  const Me& me_;
  const TaskRecord& task_;
  const SubTaskRecord& open_;
  const SubTaskSetting& setting_;
};

}  // namespace

// A sub-task that exists in the settings but is no longer open has been closed before and counts
// as finished. An unknown task or sub-task does not.
bool Task::IsSubTaskFinished(int taskId, int subTaskId, TimeStamp now) const {
  const TaskRecord* task = core().Get<Me>().GetTaskInfo(taskId);
  const SubTaskSetting* setting = task ? GetSubTaskSetting(taskId, subTaskId) : nullptr;
  if (!setting) return false;
  const SubTaskRecord* open = task->FindOpen(subTaskId);
  return !open || SubTaskCheck(core(), *task, *open, *setting).IsDone(now);
}

int Task::GetTaskShareCount(TimeStamp now) const { return core().Get<Me>().GetShareInfo().ClaimsOn(now); }

// Visits the sub-tasks still open in all active tasks and skips those without a setting. The
// visitor gets the live records and may change them, but it must not start or finish tasks or
// close sub-tasks, because the loops run over those very containers.
template <class Visit>
void Task::ForEachOpenSubTask(Visit visit) {
  for (const int taskId : state().activeTasks) {
    TaskRecord& task = *FindActive(taskId);
    for (SubTaskRecord& open : task.tbSubTask) {
      if (const SubTaskSetting* setting = GetSubTaskSetting(taskId, open.id)) visit(task, open, *setting);
    }
  }
}

// One event counts for each open sub-task of the type. If two tasks both wait for a harvest, both
// go up by one. The first event turns an unset count into 1.
void Task::CountForSubTasks(SubTaskType type) {
  ForEachOpenSubTask([type](TaskRecord&, SubTaskRecord& open, const SubTaskSetting& setting) {
    if (setting.type == type) open.count = open.count.value_or(0) + 1;
  });
}

void Task::UpdateEstimateTaskCount() { CountForSubTasks(SubTaskType::Estimate); }
void Task::UpdateHarvestFLowerTaskCount() { CountForSubTasks(SubTaskType::HarvestFlower); }
void Task::UpdatePlantFLowerTaskCount() { CountForSubTasks(SubTaskType::PlantFlower); }
void Task::UpdateInterviewTaskCount() { CountForSubTasks(SubTaskType::Interview); }
void Task::UpdateLuckyCatCount() { CountForSubTasks(SubTaskType::LuckyCat); }

// Reads the result from the job history, so the history must already hold the run that has just
// ended.
void Task::RefreshJobTask(int jobId) {
  ForEachOpenSubTask([&](TaskRecord& task, SubTaskRecord&, const SubTaskSetting& setting) {
    RefreshJobTaskStatus(task, setting, jobId);
  });
}

void Task::RefreshDateTask(int starId) {
  ForEachOpenSubTask([&](TaskRecord& task, SubTaskRecord&, const SubTaskSetting& setting) {
    RefreshDateTaskStatus(task, setting, starId);
  });
}

// With a jobId this follows the end of that job, and goals for another job are left alone. Without
// one it is the check made when a task starts, using the goal's own job.
void Task::RefreshJobTaskStatus(TaskRecord& task, const SubTaskSetting& subTask, std::optional<int> jobId) {
  const auto* goal = std::get_if<JobGoal>(&subTask.cond);
  if (!goal || (jobId && goal->jobid != ANY && goal->jobid != *jobId)) return;
  if (subTask.type == SubTaskType::JobStarTotal) {
    // Stars earned before the task started count too.
    if (const JobHistory* history = core().Get<Me>().GetJobHistory(goal->jobid)) task.nJobStar = history->nTotalStar;
    return;
  }

  // For a goal of ANY job, the job that has just ended decides. A run without a star, or from
  // before the start, changes nothing.
  const JobHistory* run = core().Get<Me>().GetJobHistory(jobId.value_or(goal->jobid));
  if (!run || !run->nStarId || !SinceStart(task, run->tbLastTime)) return;
  // A goal that names a star takes only runs with that star.
  if (goal->starid != ANY && goal->starid != *run->nStarId) return;
  if (subTask.type == SubTaskType::StarFinishJob) task.bStarId = true;
  if (subTask.type == SubTaskType::StarJob) task.nJobStar = run->nLastStar;
  // This adds where StarJob replaces: after runs with 3 and 4 stars it holds 7, StarJob holds 4. A
  // second call for the same run would add its stars again, so it must come once per run.
  if (subTask.type == SubTaskType::StarJobTotal) task.nJobStar += run->nLastStar;
}

void Task::RefreshDateTaskStatus(TaskRecord& task, const SubTaskSetting& subTask, std::optional<int> starId) {
  const auto* goal = std::get_if<DateGoal>(&subTask.cond);
  if (!goal) return;
  // If the goal names a star, its own history is read whichever star the date was with. For ANY,
  // the star of the date just ended is used.
  const DateHistory* date = core().Get<Me>().GetDateHistory(goal->starid == ANY ? starId.value_or(ANY) : goal->starid);
  // The latest date replaces the earlier result, even a better one: 5 stars followed by 3 leave 3.
  if (date && SinceStart(task, date->tbLastTime)) task.nDateStar = date->nLastStar;
}

}  // namespace perlan::core

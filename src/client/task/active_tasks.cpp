// What other client code asks of the running tasks: their touch bubbles, whether an agent may phone, and their order.
#include <algorithm>
#include <cmath>

#include "client/game.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/task/task.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Works out from the active tasks and their settings which bubbles to show, how long a push task
// has to wait and in which order the tasks are listed. LoadTaskPop and GetOrderedActiveTask both
// build on ActiveByStart, which pairs a task with its time so that they can go by age. LoadTaskPop
// does more than read: it may post the start of a sub-task, after which records have to be looked
// up again, and it keeps a negative answer in noPopsHere_ for later calls.
struct Started {
  int taskId = 0;
  TimeStamp since;
};

std::vector<Started> ActiveByStart(const core::View& core) {
  std::vector<Started> tasks;
  for (const int taskId : core.Get<core::Me>().GetActiveTaskList()) {
    // A task without a record has no time to sort by and is left out.
    if (const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId))
      tasks.push_back({taskId, record->tbLastTime});
  }
  // Oldest first; tasks with equal times keep their order in the active list.
  std::ranges::stable_sort(tasks, {}, &Started::since);
  return tasks;
}

TaskPops ToPops(const core::SubTaskSetting& setting, const core::SubTaskRecord& open) {
  TaskPops pops{.energyFree = setting.energyfree};
  for (const auto& [popId, status] : open.tbPop) {
    // A recorded bubble without a row in the setting is skipped, so the result can hold fewer
    // bubbles than the record.
    const core::TouchPopSetting* row = Find(setting.pop, popId);
    if (!row) continue;
    TaskPop& pop = pops.pops[popId];
    // Assigning through the base copies the row's fields alone; the hit counts come from the
    // record below.
    static_cast<core::TouchPopSetting&>(pop) = *row;
    pop.nHitNum = status.nHitNum;
    pop.nHitMax = status.nHitMax;
  }
  return pops;
}

}  // namespace

TaskPops Task::LoadTaskPop() {
  const std::string& here = game.Get<Scene>().GetCurrentScene();
  // In most frames no sub-task has bubbles here, which holds until the record or the scene changes.
  const auto popsHere = [&](int taskId, const core::SubTaskRecord& open) {
    const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(taskId, open.id);
    return setting && open.scene == here && !open.tbPop.empty();
  };
  // Goes by the scene of the goal, where popsHere goes by the scene in the record, so it also
  // finds a sub-task whose bubbles are not out yet.
  const auto startsHere = [&](int taskId, const core::SubTaskRecord& open) {
    const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(taskId, open.id);
    return setting && setting->type == core::SubTaskType::TouchPop && setting->As<core::TouchPopGoal>().scene == here;
  };
  const auto anyOpen = [&](const auto& test) {
    for (const int taskId : core.Get<core::Me>().GetActiveTaskSet()) {
      const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId);
      if (record && FindIf(record->tbSubTask, [&](const auto& open) { return test(taskId, open); })) return true;
    }
    return false;
  };
  if (noPopsHere_.Holds(game, here)) return {};
  // Order doesn't matter for a yes or no, so the sorted list is built only once there is something
  // to find.
  if (!anyOpen(popsHere) && !anyOpen(startsHere)) {
    noPopsHere_.Keep(game, here);
    return {};
  }

  const std::vector<Started> tasks = ActiveByStart(core);
  for (const Started& task : tasks) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(task.taskId);
    if (!record) continue;
    for (const core::SubTaskRecord& open : record->tbSubTask) {
      // Bubbles already out win over a new start, and among them those of the oldest task.
      // popsHere has checked that the setting exists, so its pointer is followed without another
      // test.
      if (popsHere(task.taskId, open))
        return ToPops(*core.Get<core::Task>().GetSubTaskSetting(task.taskId, open.id), open);
    }
  }
  // Collected before the first post, because a post can change the very records that this loop
  // walks through.
  std::vector<core::SubTaskRef> candidates;
  for (const Started& task : tasks) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(task.taskId);
    if (!record) continue;
    for (const core::SubTaskRecord& open : record->tbSubTask) {
      if (startsHere(task.taskId, open)) candidates.push_back({task.taskId, open.id});
    }
  }
  for (const core::SubTaskRef& ref : candidates) {
    if (!game.Get<Client>().PostSync(core::action::START_TOUCHPOP, ref)) continue;
    // The start has changed the record, so the sub-task is looked up afresh; if it is not open
    // now, the next candidate gets its turn.
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(ref.task);
    const core::SubTaskRecord* open = record ? record->FindOpen(ref.subTask) : nullptr;
    const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(ref.task, ref.subTask);
    if (open && setting) return ToPops(*setting, *open);
  }
  // The rule refused every start, as it does while an earlier sub-task is open: it refuses them again until the record
  // or the scene changes. Running it counted as a change, so this is kept after it.
  noPopsHere_.Keep(game, here);
  return {};
}

bool Task::DoTouchPop(int popId) { return game.Get<Client>().PostSync(core::action::DO_TOUCHPOP, popId); }

bool Task::CanPushTask(core::PushType type, bool ignoreCooldown) const {
  // A recorded cooldown start blocks by being there; its age is not looked at. Ignoring the
  // cooldown still leaves the check of the cost.
  if (core.Get<core::Task>().GetPushTaskStatus(type).tbCdTime && !ignoreCooldown) return false;
  return core.Get<core::Task>().CanCostPushTask(type, game.Now());
}

std::map<core::PushType, PushCooldown> Task::GetPushTaskCdTime() const {
  std::map<core::PushType, PushCooldown> cooldowns;
  const TimeStamp now = game.Now();
  for (const core::PushType type : core::PUSH_TYPES) {
    const std::optional<TimeStamp>& start = core.Get<core::Task>().GetPushTaskStatus(type).tbCdTime;
    // A type that has no cooldown start gets no entry, while one whose time has run out gets an
    // empty PushCooldown.
    if (!start) continue;
    const Number elapsed = Time::CalcTimeStampDiff(now, *start);
    // Whole seconds, rounded down: with 12.7 left the entry says 12.
    cooldowns[type] = elapsed > core::TASK_PUSH_TASK_CD_TIME
                          ? PushCooldown{}
                          : PushCooldown{std::floor(core::TASK_PUSH_TASK_CD_TIME - elapsed)};
  }
  return cooldowns;
}

// Lists push tasks first, then the task started last, then finished ones, then the others by
// category. Within a group the newest comes first.
std::vector<ActiveTaskEntry> Task::GetOrderedActiveTask() const {
  std::vector<Started> newest = ActiveByStart(core);
  // This also turns ties around: of two tasks with the same time, the later one in the active list
  // now comes first.
  std::ranges::reverse(newest);
  std::ranges::stable_sort(newest, std::ranges::greater{}, &Started::since);
  const std::optional<int> last = core.Get<core::Me>().GetLastTask();
  std::vector<ActiveTaskEntry> pushed, lastStarted, done;
  std::vector<std::pair<core::TaskCategory, ActiveTaskEntry>> rest;
  for (const Started& task : newest) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(task.taskId);
    const ActiveTaskEntry entry{task.taskId, record && record->IsDone()};
    const core::TaskSetting* setting = core.Get<core::Task>().GetTaskSetting(task.taskId);
    // The first test that fits decides, so a finished push task stays among the push tasks and a
    // finished last task keeps its own place.
    if (setting && setting->tasktype == core::TASK_KIND_PUSH) {
      pushed.push_back(entry);
    } else if (last == task.taskId) {
      lastStarted.push_back(entry);
    } else if (entry.bDone) {
      done.push_back(entry);
    } else {
      rest.emplace_back(core.Get<core::Task>().GetTaskType(task.taskId).value_or(core::TaskCategory{}), entry);
    }
  }
  // Stable, and by category alone, so that tasks of one category stay newest first.
  std::ranges::stable_sort(rest, {}, [](const auto& pair) { return pair.first; });
  std::vector<ActiveTaskEntry> ordered = std::move(pushed);
  ordered.insert(ordered.end(), lastStarted.begin(), lastStarted.end());
  ordered.insert(ordered.end(), done.begin(), done.end());
  for (const auto& [category, entry] : rest) ordered.push_back(entry);
  return ordered;
}

// Goes by the settings of the active tasks, whether or not the sub-task is open. A push task's
// estimate is returned at once; without one, the last estimate found in list order is the answer.
std::optional<int> Task::GetTaskEstimateId() const {
  std::optional<int> found;
  for (const int taskId : core.Get<core::Me>().GetActiveTaskList()) {
    const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(taskId);
    if (!task) continue;
    for (const core::SubTaskSetting& subTask : task->subtask) {
      if (subTask.type != core::SubTaskType::EstimateStar) continue;
      found = subTask.As<core::ShootGoal>().estimateid;
      if (task->tasktype == core::TASK_KIND_PUSH) return found;
    }
  }
  return found;
}

}  // namespace perlan::client

/*
 * Starts tasks, closes their sub-tasks and finishes them. Starting pays for a push task, builds a
 * fresh record and opens all sub-tasks; each is then closed on its own once its goal is reached,
 * and a task whose record is done can be finished for its reward. A task's bActive flag and its
 * entry in activeTasks are changed together, since other code looks up the active record of each
 * listed id without checking for null.
 */
#include "core/activity/activity.h"
#include "core/baby/baby.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/task/task.h"
#include "core/whisper/whisper.h"

namespace perlan::core {
namespace {

// The count is brought up to date from the old tbLastTime, so this has to happen before the time
// is overwritten. Without a daily cap the count just keeps running.
void Stamp(TaskRecord& record, const TaskSetting& task, TimeStamp now) {
  if (task.HasDailyCap()) record.nCount = DailyCount<Resets::OnOtherDay>::On(record.nCount, record.tbLastTime, now);
  record.tbLastTime = now;
}

}  // namespace

bool Task::CanStartTask(TimeStamp now, int taskId) const {
  if (!CanAcceptTask(taskId, now)) return false;
  const TaskSetting& task = *GetTaskSetting(taskId);
  // A push task that doesn't say what kind of push it is can't be started.
  return task.tasktype != TASK_KIND_PUSH || (task.randomtask && CanCostPushTask(*task.randomtask, now));
}

bool Task::c2sStartTask(TimeStamp now, int taskId) {
  if (!CanStartTask(now, taskId)) return false;
  const TaskSetting& task = *GetTaskSetting(taskId);
  if (task.PushedAs()) CostPushTask(*task.PushedAs(), now);
  ChangeProperties(task.onStart, now);

  TaskRecord& record = state().tbTaskList[taskId];
  Stamp(record, task, now);
  // Only the count survives from an earlier run. Star results and sub-tasks start empty, and
  // tbLastTime now marks the start, against which later jobs and dates are compared.
  record = {.nTaskId = taskId, .nCount = record.nCount, .tbLastTime = now, .bActive = true};
  // Sub-task ids are the positions in the setting, counted from 1.
  for (int subTaskId = 1; const SubTaskSetting& subTask : task.subtask) {
    record.tbSubTask.push_back(OpenSubTask(subTaskId++, subTask, now));
    // No job or date has just ended here, hence nullopt. The call still matters for JobStarTotal,
    // which takes over stars earned earlier.
    RefreshJobTaskStatus(record, subTask, std::nullopt);
    RefreshDateTaskStatus(record, subTask, std::nullopt);
  }
  state().activeTasks.insert(taskId);
  state().nLastTaskId = taskId;
  core().RecordLog("task_start", {{"task", taskId}});
  return true;
}

SubTaskRecord Task::OpenSubTask(int subTaskId, const SubTaskSetting& setting, TimeStamp now) {
  SubTaskRecord open{.id = subTaskId};
  // An existing, still empty dialog marks the beginning of the talk. Without it GetTalkStep finds
  // no step and the sub-task could never be completed.
  if (setting.type == SubTaskType::DialogNpc) open.dialog.emplace();
  if (setting.type == SubTaskType::TouchPop) open.count = 0;
  // A party finished before the task began must not count for it.
  if (setting.type == SubTaskType::FinishParty) core().Get<Me>().ClearPartyFinish(setting.As<int>());
  if (setting.type == TASk_TYPE_MESSAGE) {
    const int msgId = setting.As<MessageGoal>().msg_id;
    // The message is listed for the player only if Whisper did open it.
    if (core().Get<Whisper>().OpenStarMsg(msgId, now)) state().tbTaskMsgList[msgId] = {msgId, now};
  }
  return open;
}

bool Task::c2sFinishSubTask(TimeStamp now, const SubTaskRef& ref) {
  // FindOpen is needed besides the goal check, because IsSubTaskFinished also says true for a
  // sub-task already closed. Without it, a repeated request would add the news again.
  if (!FindOpen(ref.task, ref.subTask) || !IsSubTaskFinished(ref.task, ref.subTask, now)) return false;

  const SubTaskSetting& subTask = *GetSubTaskSetting(ref.task, ref.subTask);
  if (const std::optional<TaskNews>& news = subTask.news) {
    core().Get<Me>().AddNews({.nType = NEWS_TASK,
                              .nNewsId = news->id,
                              .nExp = news->exp,
                              .nFame = news->fame,
                              .sRequireScene = news->require_scene,
                              .sForbidScene = news->forbid_scene});
  }
  ChangeProperties(subTask.properties, now);
  std::erase_if(FindActive(ref.task)->tbSubTask, [&](const SubTaskRecord& open) { return open.id == ref.subTask; });
  return true;
}

bool Task::c2sFinishTask(TimeStamp now, int taskId) {
  TaskRecord* record = FindActive(taskId);
  const TaskSetting* task = record && record->IsDone() ? GetTaskSetting(taskId) : nullptr;
  if (!task) return false;

  ChangeProperties(task->onFinish, now);
  // The count is refreshed before it goes up. With a daily cap, a task started yesterday and
  // finished today therefore counts 1 for today.
  Stamp(*record, *task, now);
  ++record->nCount;
  record->bActive = false;
  state().activeTasks.erase(taskId);

  // Items of a running activity come on top of the task's own reward, and only for push tasks of
  // the estimate kind.
  if (task->PushedAs() == TASK_PUSH_ESTIMATE) {
    for (const auto& [itemId, count] : core().Get<Activity>().GetTaskEventItemDrop(now))
      core().Get<Me>().AddItem(itemId, count);
  }
  if (const TaskReward* reward = GetTaskRewardSetting(taskId)) GrantReward(taskId, *reward);
  return true;
}

// Costumes and the item are optional, and an item without a count is given once. The log entry is
// written only if there is money or an item, but it then names the costumes too.
void Task::GrantReward(int taskId, const TaskReward& reward) {
  Me& me = core().Get<Me>();
  if (reward.costume_id) me.AddCostume(*reward.costume_id);
  if (reward.baby_costume_id) core().Get<Baby>().AddBabyCostume(*reward.baby_costume_id);
  if (reward.item_id) me.AddItem(*reward.item_id, reward.item_count.value_or(1));
  me.DropReward(PLAYER_DROP_FAME, reward.fame);
  me.DropReward(PLAYER_DROP_EXP, reward.exp);
  me.DropReward(PLAYER_DROP_MONEY1, reward.reward_money1);
  me.DropReward(PLAYER_DROP_MONEY2, reward.reward_money2);
  me.DropReward(PLAYER_DROP_ENERGY, reward.reward_energy);
  // Each child the player has gets the full amount. With a boy and a girl, a baby_exp of 50 gives
  // 50 to both.
  if (me.GetBabyBaseAttrib(PLAYER_MALE)) me.DropReward(PLAYER_DROP_BABYEXP_BOY, reward.baby_exp);
  if (me.GetBabyBaseAttrib(PLAYER_FEMALE)) me.DropReward(PLAYER_DROP_BABYEXP_GIRL, reward.baby_exp);
  me.DropReward(PLAYER_DROP_BABYSKILL_DANCE, reward.skill_dance);
  me.DropReward(PLAYER_DROP_BABYSKILL_CHARM, reward.skill_charm);
  me.DropReward(PLAYER_DROP_BABYSKILL_MUSIC, reward.skill_music);
  me.DropReward(PLAYER_DROP_BABYSKILL_ACTING, reward.skill_acting);

  if (reward.reward_money1 <= 0 && reward.reward_money2 <= 0 && !reward.item_id) return;
  core().RecordLog("task_reward", {{"task", taskId},
                                   {"money1", reward.reward_money1},
                                   {"money2", reward.reward_money2},
                                   {"costume", reward.costume_id},
                                   {"baby_costume", reward.baby_costume_id},
                                   {"item_id", reward.item_id},
                                   {"item_count", reward.item_count}});
}

// Setting comes before clearing, so a property named in both lists ends up cleared.
void Task::ChangeProperties(const PropertyChange& change, TimeStamp now) {
  for (const std::string& property : change.set) core().Get<Me>().SetTaskProperty(property, now);
  for (const std::string& property : change.clear) core().Get<Me>().ClearTaskProperty(property);
}

}  // namespace perlan::core

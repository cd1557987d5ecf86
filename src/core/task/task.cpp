/*
 * Connects the task rules to the rest of the core: it binds the client's actions to their
 * handlers, loads the settings and answers lookups in them. Settings come from the catalog and the
 * tables, which Init fills and which the lookups need first; progress comes from the player's
 * record through state(). Lookups that find nothing return null, nullopt or false, so callers must
 * test the result.
 */
#include "core/task/task.h"

#include "core/guild/constants.h"
#include "core/rules.h"

namespace perlan::core {

void Task::Register(Sync& sync) {
  sync.Add(action::START_TASK, this, &Task::c2sStartTask);
  sync.Add(action::FINISH_TASK, this, &Task::c2sFinishTask);
  sync.Add(action::FINISH_SUBTASK, this, &Task::c2sFinishSubTask);
  sync.Add(action::DIALOG_TASK, this, &Task::c2sDialogTask);
  sync.Add(action::START_TOUCHPOP, this, &Task::c2sStartTouchPop);
  sync.Add(action::DO_TOUCHPOP, this, &Task::c2sDoTouchPop);
  sync.Add(action::RECOVER_PUSH_TASK, this, &Task::c2sRecoverPushTask);
  sync.Add(action::ENTER_TASK_CD, this, &Task::c2sEnterTaskCd);
  sync.Add(action::CANCEL_TASK_CD, this, &Task::c2sCancelTaskCd);
  sync.Add(action::BUY_TASK_PROMPT, this, &Task::c2sBuyTaskPrompt);
  sync.Add(action::BUY_TASK_GOODS, this, &Task::c2sBuyTaskGoods);
  sync.Add(action::CHANGE_TASK_MSG, this, &Task::c2sChangeTaskMsg);
}

void Task::Init() {
  // Replaces the tables as a whole, so pointers got earlier from GetTaskGoodsSetting don't outlive
  // another call.
  tables_ = TaskTables::Load(core().settings);
  catalog_.LoadSetting(core());
}

const SubTaskSetting* Task::GetSubTaskSetting(int taskId, int subTaskId) const {
  const TaskSetting* task = GetTaskSetting(taskId);
  // Sub-tasks count from 1, as rounds of bubbles do; a number outside the list gives null.
  return task ? Nth(task->subtask, subTaskId) : nullptr;
}

const TaskCondition* Task::GetTaskCondition(int taskId) const {
  const TaskSetting* task = catalog_.FindTask(taskId);
  return task ? &task->condition : nullptr;
}

std::optional<TaskCategory> Task::GetTaskType(int taskId) const {
  const TaskCatalog::Listing* listing = catalog_.FindListing(taskId);
  // Empty in two cases: the task isn't listed, or its listing has no type.
  return listing ? listing->type : std::nullopt;
}

bool Task::TaskStarterEditionStatus(int taskId) const {
  const TaskCatalog::Listing* listing = catalog_.FindListing(taskId);
  return listing && listing->no_starter_edition;
}

std::optional<AdviserType> Task::GetAdviserTaskType(int taskId) const {
  for (const auto& [type, tasks] : ADVISER_TASK) {
    // The first list that holds the task wins, should it be in several.
    if (Contains(tasks, taskId)) return type;
  }
  return std::nullopt;
}

const TaskGoods* Task::GetTaskGoodsSetting(int shopId) const { return Find(tables_.TaskGoodsSetting, shopId); }

const TaskGoods* Task::TaskGoodsByProperty(std::string_view property) const {
  const int* shopId = Find(tables_.TaskGoodsIndex, property);
  // The index gives only the shop's id, so a property without an entry and an id without a row
  // both end in null.
  return shopId ? GetTaskGoodsSetting(*shopId) : nullptr;
}

TaskRecord* Task::FindActive(int taskId) {
  TaskRecord* task = Find(state().tbTaskList, taskId);
  // An inactive task can still have a record, so finding one isn't enough.
  return task && task->bActive ? task : nullptr;
}

SubTaskRecord* Task::FindOpen(int taskId, int subTaskId) {
  TaskRecord* task = FindActive(taskId);
  return task ? task->FindOpen(subTaskId) : nullptr;
}

TaskState& Task::state() { return *player().task; }
const TaskState& Task::state() const { return *player().task; }

}  // namespace perlan::core

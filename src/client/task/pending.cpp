#include "client/task/task.h"

namespace perlan::client {

void Task::Refresh() {}

void Task::TaskRefresh() {}

void Task::SubtractOutdoorCount() {}

std::vector<int> Task::GetNewTaskTable() const { return {}; }

std::vector<AutoTalkEntry> Task::GetAutoTalkTaskInfo() const { return {}; }

bool Task::StartTask(int) { return false; }

bool Task::FinishSubTask(int, int) { return false; }

bool Task::SelectDialogTask(int, int, int) { return false; }

void Task::TaskWaitTimeCheck() {}

std::string Task::GetTimeText(Number) const { return {}; }

TaskPops Task::LoadTaskPop() { return {}; }

bool Task::DoTouchPop(int) { return false; }

}  // namespace perlan::client

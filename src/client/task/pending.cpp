/*
 * Gives these methods of Task bodies that do nothing: the queries return empty values and the
 * actions return false, so a caller finds no offer, no bubble and no accepted action.
 */
#include "client/task/task.h"

namespace perlan::client {

void Task::Register() {}
void Task::Refresh() {}
void Task::TaskRefresh() {}
void Task::SubtractOutdoorCount() {}
std::vector<AutoTalkEntry> Task::GetAutoTalkTaskInfo() const { return {}; }
bool Task::StartTask(int) { return false; }
bool Task::FinishSubTask(int, int) { return false; }
bool Task::SelectDialogTask(int, int, int) { return false; }
void Task::TaskWaitTimeCheck() {}
std::string Task::GetTimeText(Number) { return {}; }
TaskPops Task::LoadTaskPop() { return {}; }
bool Task::DoTouchPop(int) { return false; }
std::optional<int> Task::GetTaskEstimateId() const { return {}; }

}  // namespace perlan::client

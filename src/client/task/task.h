// Tasks.
#pragma once

#include "client/group.h"
#include "core/task/sub_task.h"

namespace perlan::client {

// A talk that starts by itself.
struct AutoTalkEntry {
  std::string scene;
  int npcId = 0;
  int taskId = 0;
  std::optional<int> subtaskId;  // absent for an offer
};

struct TaskPop : TouchPopSetting {
  int nHitNum = 0;
  int nHitMax = 0;

  Number Progress() const { return static_cast<Number>(nHitNum) / nHitMax; }
};

// The open round of a sub-task's bubbles.
struct TaskPops {
  std::map<int, TaskPop> pops;
  bool energyFree = false;
};

class Task final : public Group {
 public:
  using Group::Group;

  void Refresh();

  void TaskRefresh();
  void SubtractOutdoorCount();
  std::vector<int> GetNewTaskTable() const;
  std::vector<AutoTalkEntry> GetAutoTalkTaskInfo() const;
  bool StartTask(int taskId);
  bool FinishSubTask(int taskId, int subTaskId);
  bool SelectDialogTask(int taskId, int subTaskId, int answer);
  void TaskWaitTimeCheck();
  std::string GetTimeText(Number seconds) const;
  TaskPops LoadTaskPop();
  bool DoTouchPop(int popId);
};

}  // namespace perlan::client

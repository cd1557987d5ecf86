// The client's side of tasks: which can be taken now, the phone that rings for them, and the sub-tasks that end as
// soon as their rules allow.
#pragma once

#include <set>

#include "base/time_stamp.h"
#include "client/group.h"
#include "client/scene/auto_talk.h"
#include "core/shared/item_stack.h"
#include "core/task/constants.h"
#include "core/task/sub_task.h"

namespace perlan::core {
struct TaskAcceptance;
struct TaskSetting;
}  // namespace perlan::core

namespace perlan::client {

struct TaskPop : core::TouchPopSetting {
  int nHitNum = 0;
  int nHitMax = 0;

  Number Progress() const { return static_cast<Number>(nHitNum) / nHitMax; }
};

// The open round of a sub-task's bubbles.
struct TaskPops {
  std::map<int, TaskPop> pops;
  bool energyFree = false;
};

struct ActiveTaskEntry {
  int nTaskId = 0;
  bool bDone = false;  // its reward waits

  bool operator==(const ActiveTaskEntry&) const = default;
};

// A task that could be taken, and where.
struct PromptTaskEntry {
  int id = 0;
  std::optional<core::TaskCategory> rcvtype;
  std::optional<std::string> scene;  // without one, by a call out of doors
};

struct PushCooldown {
  std::optional<Number> nTime;  // whole seconds left; absent once it has run out
};

class Task final : public Group {
 public:
  static constexpr int SLOT = 16;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;
  void Refresh() override;

  // Finds the tasks that can be accepted now.
  void TaskRefresh();
  // Ascending. A walk that starts or ends tasks needs a copy.
  const std::vector<int>& GetNewTaskTable() const { return state_.NewTaskTable; }
  // Moves on whenever that list is made again.
  int GetNewTaskRevision() const { return newTaskRevision_; }
  core::TaskAcceptance CanAcceptTask(int taskId, TimeStamp now) const;
  // Counts one visit out of doors, towards the next outdoor call.
  void SubtractOutdoorCount();
  std::vector<PromptTaskEntry> GetPromptTask() const;
  std::vector<AutoTalkEntry> GetAutoTalkTaskInfo() const;

  bool StartTask(int taskId);
  bool FinishTask(int taskId);
  bool FinishSubTask(int taskId, int subTaskId);
  bool SelectDialogTask(int taskId, int subTaskId, int answer);
  // Moves on the talks whose wait is over.
  void TaskWaitTimeCheck();

  // Starts a sub-task's bubbles when none run in this scene.
  TaskPops LoadTaskPop();
  bool DoTouchPop(int popId);

  bool CanPushTask(core::PushType type, bool ignoreCooldown) const;
  // Of the types that were declined and not called again since.
  std::map<core::PushType, PushCooldown> GetPushTaskCdTime() const;

  // In the order of the tracker.
  std::vector<ActiveTaskEntry> GetOrderedActiveTask() const;
  // The magazine shoot that a task asks for.
  std::optional<int> GetTaskEstimateId() const;

  std::string GetSubTaskDesc(int taskId, int subTaskId) const;
  // The minute that has begun counts.
  static std::string GetTimeText(Number seconds);
  std::optional<std::string_view> GetTaskTypeImg(int taskId) const;

  // Something has changed since the tracker was last drawn.
  bool GetRefreshed() const { return state_.IsTaskRefreshed; }
  void ClearRefreshed() { state_.IsTaskRefreshed = false; }
  // Counts those changes, for a window that draws once for each.
  int GetRevision() const { return revision_; }
  // The task just started, whose detail the tracker is to open.
  std::optional<int> GetShowTaskInfoNow() const { return state_.ShowTaskInfoNowId; }
  void ClearShowTaskInfoNow() { state_.ShowTaskInfoNowId.reset(); }
  // A hidden sub-task has come to light, and the player has not looked yet.
  bool GetOpenNewPuzzleFlag(int taskId) const { return state_.OpenNewPuzzleMap.contains(taskId); }
  void SetOpenNewPuzzleFlag(int taskId, bool revealed);
  bool GetTelStatus() const { return state_.inCall; }
  void SetTelStatus(bool inCall) { state_.inCall = inCall; }
  // The guide's pupil has tried the navigation button.
  bool GetTaskGuide100003() const { return state_.TaskGuide100003; }
  void SetTaskGuide100003(bool tried) { state_.TaskGuide100003 = tried; }

  // Whether the tracker is unfolded. It stays so over any number of logins.
  bool TaskShowStatus = true;

 private:
  static constexpr int ALLOW_TASK_REFRESH_OUTDOOR_COUNT = 2;

  struct State {
    std::vector<int> NewTaskTable;
    std::vector<AutoTalkEntry> AutoTalkOffers;
    // Of the new tasks, those that a phone call offers, in their order: a frame without a call rings for the first.
    std::vector<int> PhoneOffers;
    std::optional<int> ShowTaskInfoNowId;
    std::set<int> OpenNewPuzzleMap;
    bool IsTaskRefreshed = false;
    bool inCall = false;
    bool TaskGuide100003 = false;
    bool OutdoorTaskRefreshPermit = true;
    int OutDoorSceneCount = ALLOW_TASK_REFRESH_OUTDOOR_COUNT;
  };

  void RaiseRefreshed();
  // Whether the test holds for an open sub-task of a running task, in the order of the tasks.
  template <class Test>
  bool AnyOpenSubTask(Test test) const;
  bool IsOutdoors() const;
  void RingForNewTask();
  void NotifyTask(const core::TaskSetting& task);
  bool MustWait(const core::SubTaskSetting& subTask) const;
  void ShowReward(int taskId, std::vector<core::ItemStack> eventItems);

  // A frame's question that the record and the scene answer, kept for as long as neither changes.
  struct Kept {
    int recordRevision = -1;
    std::string scene;
    bool Holds(const Game& game, std::string_view here) const;
    void Keep(const Game& game, std::string_view here);
  };

  State state_;
  bool inGame_ = false;
  int revision_ = 0;
  int newTaskRevision_ = 0;
  // No running sub-task can end, none waiting on the friends, the photos or a window.
  Kept noneCanEnd_;
  // No running sub-task has or starts bubbles in the scene.
  Kept noPopsHere_;
};

}  // namespace perlan::client

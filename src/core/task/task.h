// The rules of tasks: accepting one, working through its sub-tasks and taking its reward; and around them the points
// of push tasks, the task prompt and the task shops. The record is read through Me.
#pragma once

#include "core/group.h"
#include "core/shared/spent.h"
#include "core/task/catalog.h"
#include "core/task/protocol.h"
#include "core/task/record.h"

namespace perlan::core {

enum AdviserType : int;

struct TaskAcceptance {
  bool accepted = false;
  bool prompt = false;  // worth suggesting: on offer, or only a change of scene away, and bound to no date or marriage

  explicit operator bool() const { return accepted; }
  bool operator==(const TaskAcceptance&) const = default;
};

class Task final : public Rules<Task> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 5;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::vector<int>& GetTaskList() const { return catalog_.ids(); }
  const TaskSetting* GetTaskSetting(int taskId) const { return catalog_.FindTask(taskId); }
  const SubTaskSetting* GetSubTaskSetting(int taskId, int subTaskId) const;
  const TaskCondition* GetTaskCondition(int taskId) const;
  std::optional<TaskCategory> GetTaskType(int taskId) const;
  // Whether the starter edition withholds the task.
  bool TaskStarterEditionStatus(int taskId) const;
  const TaskReward* GetTaskRewardSetting(int taskId) const { return catalog_.FindReward(taskId); }
  std::optional<AdviserType> GetAdviserTaskType(int taskId) const;
  const std::map<int, TaskGoods>& GetTaskGoodsSetting() const { return tables_.TaskGoodsSetting; }
  const TaskGoods* GetTaskGoodsSetting(int shopId) const;
  const TaskGoods* TaskGoodsByProperty(std::string_view property) const;
  const std::vector<TaskWaitCost>& GetTaskTimeToMoney2() const { return tables_.TaskTimeToMoney2; }
  // Takes effect at the start.
  void SetTestTaskDebug(bool on) { catalog_.TEST_TASK_DEBUG = on; }

  TaskAcceptance CanAcceptTask(int taskId, TimeStamp now) const;
  // Accepted and, for a push task, with a point to spend. For rules that start a task as their last step.
  bool CanStartTask(TimeStamp now, int taskId) const;
  bool c2sStartTask(TimeStamp now, int taskId);

  // A sub-task that is no longer open counts as finished.
  bool IsSubTaskFinished(int taskId, int subTaskId, TimeStamp now) const;
  // The share rewards claimed that day.
  int GetTaskShareCount(TimeStamp now) const;

  // The step that an open dialogue has reached; null once it is over.
  const TalkStep* GetTalkStep(int taskId, int subTaskId) const;
  // What the NPC says, with the current player's name in it.
  std::string GetTalkMessage(const TalkStep& step) const;
  // The diamonds that an answer costs: for one that ends a wait, the price of what is left of it.
  Number GetAnswerMoney2(const TalkStep& step, const TalkAnswer& answer, std::optional<TimeStamp> waitStart,
                         TimeStamp now) const;
  // The sub-task whose bubbles stand in the current scene.
  std::optional<SubTaskRef> GetRunningTouchPop() const;

  // Other features' progress, for every open sub-task that counts it.
  void UpdateEstimateTaskCount();
  void UpdateHarvestFLowerTaskCount();
  void UpdatePlantFLowerTaskCount();
  void UpdateInterviewTaskCount();
  void UpdateLuckyCatCount();
  // After the history of that job, or of the dates with that star, has been updated.
  void RefreshJobTask(int jobId);
  void RefreshDateTask(int starId);

  const PushTaskStatus& GetPushTaskStatus(PushType type) const;
  // With what running events add.
  int GetPushTaskDailyCap(PushType type, TimeStamp now) const;
  bool CanCostPushTask(PushType type, TimeStamp now) const;
  // The seconds to the next point, for each type that is recovering.
  std::map<PushType, Number> CalcPushTaskRecoverTime(TimeStamp now) const;
  // The diamonds that skip the rest of a wait; 0 once it is over. One that has not begun costs as much as a whole one.
  Number CalcTaskMoney2OfTime(TimeStamp now, std::optional<TimeStamp> start, Number delay) const;
  void RecoverTask(TimeStamp now);
  // Refills the push points for each level gained.
  void UpdateLevel(int level);

 private:
  bool c2sFinishTask(TimeStamp now, int taskId);
  bool c2sFinishSubTask(TimeStamp now, const SubTaskRef& ref);
  bool c2sDialogTask(TimeStamp now, const DialogChoice& choice);
  bool c2sStartTouchPop(const SubTaskRef& ref);
  bool c2sDoTouchPop(TimeStamp now, int popId);
  bool c2sRecoverPushTask(TimeStamp now, PushType type);
  bool c2sEnterTaskCd(TimeStamp now, PushType type);
  bool c2sCancelTaskCd(TimeStamp now, PushType type);
  bool c2sBuyTaskPrompt(TimeStamp now);
  bool c2sBuyTaskGoods(TimeStamp now, const TaskGoodsOrder& order);
  bool c2sChangeTaskMsg(const TaskMessageChange& change);

  void LoadRecords(TaskList records, std::set<int> running);
  void GrantMissedProperties();
  void OpenMissedShops();

  SubTaskRecord OpenSubTask(int subTaskId, const SubTaskSetting& setting, TimeStamp now);
  void ChangeProperties(const PropertyChange& change, TimeStamp now);
  void GrantReward(int taskId, const TaskReward& reward);
  bool PayForAnswer(int taskId, const TalkAnswer& answer, Number diamonds, TimeStamp now);
  void LogCost(int taskId, const Spent& spent, Record entry) const;
  void GrantAnswer(int taskId, const TalkAnswer& answer, int npcId);
  bool PayForBubble(int taskId, const TouchPopSetting& bubble, TimeStamp now);
  void GrantBubble(int taskId, const TouchPopSetting& bubble, int taps);

  template <class Visit>
  void ForEachOpenSubTask(Visit visit);
  void CountForSubTasks(SubTaskType type);
  void RefreshJobTaskStatus(TaskRecord& task, const SubTaskSetting& subTask, std::optional<int> jobId);
  void RefreshDateTaskStatus(TaskRecord& task, const SubTaskSetting& subTask, std::optional<int> starId);

  const PushTaskLimit& GetPushTaskLimit(PushType type, int level) const;
  void CostPushTask(PushType type, TimeStamp now);

  // Null unless the task is active and, for the second, that sub-task is open.
  TaskRecord* FindActive(int taskId);
  SubTaskRecord* FindOpen(int taskId, int subTaskId);
  TaskState& state();
  const TaskState& state() const;

  TaskTables tables_;
  TaskCatalog catalog_;
};

}  // namespace perlan::core

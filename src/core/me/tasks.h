// The current player's tasks, story flags, task shops and task messages.
#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "core/group.h"

namespace perlan::core {

struct TaskGoodsRecord;
struct TaskMessageEntry;
struct TaskRecord;

class MeTasks : public Rules<MeTasks, CorePart> {
 public:
  using Rules::Rules;

  // Both ascending. A veteran has thousands done.
  std::vector<int> GetActiveTaskList() const;
  // The same without a copy, for a walk that changes no task.
  const std::set<int>& GetActiveTaskSet() const;
  std::vector<int> GetDoneTaskList() const;
  const TaskRecord* GetTaskInfo(int taskId) const;
  // True when finished, false while it runs, nothing when it was never accepted.
  std::optional<bool> GetTaskStatus(int taskId) const;
  std::optional<int> GetLastTask() const;

  // When the story flag was set.
  std::optional<TimeStamp> JudgeTaskProperty(std::string_view name) const;
  // A flag that opens a task shop is used up at once.
  void SetTaskProperty(std::string_view name, TimeStamp now);
  void ClearTaskProperty(std::string_view name);

  // Of the shops with time and goods left, the one that starts first. Null while nobody is logged in.
  const TaskGoodsRecord* GetCurTaskGoods(TimeStamp now) const;
  // Opens the shop of that flag, once for each player, behind the shops that still run.
  void CheckTaskUnlockGoods(std::string_view property, TimeStamp now);
  // Marks the shops that have run out or sold out.
  void CloseSpentTaskGoods(TimeStamp now);

  // By VIP right, or because it was bought that day.
  bool CanUseTaskPrompt(TimeStamp now) const;
  // The lowest VIP level with that right.
  std::optional<int> GetTaskPromptVipLevel() const;

  const std::map<int, TaskMessageEntry>& GetTaskMessageMsg() const;
};

}  // namespace perlan::core

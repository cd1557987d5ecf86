// For tests that bring their own tasks.
#pragma once

#include "core/player/protocol.h"
#include "core/task/task.h"
#include "support/rules/rules_test.h"

namespace perlan::core {

class TaskTest : public RulesTest {
 protected:
  // Takes the members of the task's entry and of its content, and gives its id. These replace the sample tasks.
  int Define(std::string_view entry, std::string_view content = "") {
    const int id = 100 * (Count(entries_) + 1);
    entries_.push_back(Text("{", entry, entry.empty() ? "" : ",", R"("id":)", id, "}"));
    contents_.push_back(Text(R"({"id":)", id, R"(,"content":{)", content, "}}"));
    files.Override("/common/task/task_condition.json", Text("[", Join(entries_, ","), "]"));
    files.Override("/common/task/task_content/1.json", Text("[", Join(contents_, ","), "]"));
    return id;
  }
  int DefineWhen(std::string_view condition) { return Define(Text(R"("condition":{)", condition, "}")); }
  int DefineSteps(std::string_view subTasks) { return Define("", Text(R"("subtask":)", subTasks)); }

  bool Complete(int taskId) { return Act(action::START_TASK, taskId) && Act(action::FINISH_TASK, taskId); }
  bool Offered(int taskId) const { return core.Get<Task>().CanAcceptTask(taskId, now).accepted; }
  bool Reached(int taskId, int subTaskId = 1) const {
    return core.Get<Task>().IsSubTaskFinished(taskId, subTaskId, now);
  }
  Number OnGround(DropType type) const { return core.Get<Me>().GetPlayerDropReward(type).amount; }

 private:
  std::vector<std::string> entries_;
  std::vector<std::string> contents_;
};

}  // namespace perlan::core

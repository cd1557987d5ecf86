// All tasks. There are thousands, so only their conditions are read up front; a task's content is read from one of a
// hundred bucket files when it is first needed. What is handed out stays where it is for good.
#pragma once

#include "core/task/settings.h"

namespace perlan::core {

class Core;

class TaskCatalog {
 public:
  struct Listing {
    int taskid = 0;
    std::optional<TaskCategory> type;
    std::string taskpath;
    bool no_starter_edition = false;

    void Describe(Fields& io);
  };

  // For those who write tasks: content comes from each task's own file instead of the buckets.
  bool TEST_TASK_DEBUG = false;

  // Does nothing the second time.
  void LoadSetting(const SettingsReader& files);

  // Ascending.
  const std::vector<int>& ids() const { return ids_; }
  const Listing* FindListing(int taskId) const { return Find(listings_, taskId); }
  const TaskReward* FindReward(int taskId) const { return Find(TaskRewardList, taskId); }
  // Its kind and condition, whether or not its content has been read.
  const TaskSetting* FindEntry(int taskId) const;
  const TaskSetting* FindWhole(const Core& core, int taskId);

 private:
  struct Entry {
    TaskSetting setting;
    std::optional<Record> unmerged;  // as the list has it, until the content is laid over it
  };

  std::string ContentPath(int taskId) const;
  Record GetTaskJson(const SettingsReader& files, int taskId);
  void Merge(const Core& core, Entry& entry);

  bool loaded_ = false;
  std::vector<int> ids_;
  std::map<int, Entry> TaskList;
  std::map<int, Listing> listings_;
  std::map<int, TaskReward> TaskRewardList;
  std::map<int, Record> TaskJson;
};

}  // namespace perlan::core

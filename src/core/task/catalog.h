// All tasks, each with its condition and its content, which lies in one of a hundred bucket files.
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

  // A task without content, or with content that doesn't read, stops the start.
  void LoadSetting(const Core& core);

  // Ascending.
  const std::vector<int>& ids() const { return ids_; }
  const Listing* FindListing(int taskId) const { return Find(listings_, taskId); }
  const TaskReward* FindReward(int taskId) const { return Find(TaskRewardList, taskId); }
  const TaskSetting* FindTask(int taskId) const { return Find(TaskList, taskId); }

 private:
  // Each bucket's content of each task, by bucket and task.
  using Buckets = std::map<int, std::map<int, Record>>;

  std::string ContentPath(int taskId) const;
  Buckets ReadBuckets(const SettingsReader& files) const;
  // The list's record with the content laid over it. The last reading of a content takes it from its bucket.
  TaskSetting Merge(const Core& core, int taskId, Record listed, Buckets& buckets, bool lastReading) const;

  std::vector<int> ids_;
  std::map<int, TaskSetting> TaskList;
  std::map<int, Listing> listings_;
  std::map<int, TaskReward> TaskRewardList;
};

}  // namespace perlan::core

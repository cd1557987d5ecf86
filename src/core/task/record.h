// The player's record of tasks, with the story flags, push points, task shops and messages that go with them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "core/shared/talk_tree.h"
#include "core/task/constants.h"

namespace perlan::core {

struct TouchPopStatus {
  int nHitNum = 0;
  int nHitMax = 0;
};

// A sub-task that is still open.
struct SubTaskRecord {
  int id = 0;  // its position among the task's sub-tasks
  std::optional<TalkPosition> dialog;
  std::optional<int> count;             // events counted, or bubbles cleared
  std::optional<int> nGroup;            // the round of bubbles
  std::optional<std::string> scene;     // where the bubbles stand, once started
  std::optional<TimeStamp> time;        // when the wait of a delayed talk step began
  std::map<int, TouchPopStatus> tbPop;  // the live bubbles of the round

  void Describe(Fields& io);
};

struct TaskRecord {
  int nTaskId = 0;
  std::vector<SubTaskRecord> tbSubTask;
  int nCount = 0;        // finishes; of a task with a daily cap, those on the day of tbLastTime
  TimeStamp tbLastTime;  // of the last start or finish
  bool bActive = false;

  // Progress that all its job and date sub-tasks share.
  int nJobStar = 0;
  int nDateStar = 0;
  bool bStarId = false;  // a job with the wanted star has ended; never saved

  // Nothing is left to do but, perhaps, to take the reward.
  bool IsDone() const { return tbSubTask.empty(); }
  const SubTaskRecord* FindOpen(int subTaskId) const { return FindBy(tbSubTask, &SubTaskRecord::id, subTaskId); }
  SubTaskRecord* FindOpen(int subTaskId) { return FindBy(tbSubTask, &SubTaskRecord::id, subTaskId); }
};

struct PushTaskStatus {
  int nCount = 0;     // points in store
  int nTimes = 0;     // uses on the day of tbLastTime
  int nActivity = 0;  // those of them that an event allowed beyond the cap
  std::optional<TimeStamp> tbLastTime;
  std::optional<TimeStamp> tbCdTime;  // when an offer was rejected

  // Never saved.
  int nMaxCount = 0;
  int nMaxTimes = 0;
  std::optional<TimeStamp> tbRecoverTime;

  int TimesOn(TimeStamp now) const;
};

// A task shop that has been opened.
struct TaskGoodsRecord {
  int nId = 0;
  TimeStamp tbStartTime;  // in the future while it waits behind another
  bool bActive = false;
  std::vector<int> tbGoodsList;  // the items bought
  std::optional<int> nPreId;     // the shop it waits behind

  void Describe(auto& io) {
    io.Required("id", nId);
    io.Required("start_time", tbStartTime);
    io.Flag("active", bActive);
    io.Optional("goods_list", tbGoodsList);
    io.Optional("pre_id", nPreId);
  }
};

// A star's text message that a task opened.
struct TaskMessageEntry {
  int id = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("time", time);
  }
};

struct TaskState {
  std::map<int, TaskRecord> tbTaskList;  // every task ever accepted
  std::set<int> activeTasks;             // the few of them that run
  TextMap<TimeStamp> tbTaskProperty;
  std::map<PushType, PushTaskStatus> tbPushTaskStatus;
  std::map<int, TaskGoodsRecord> tbTaskGoods;
  std::map<int, TaskMessageEntry> tbTaskMsgList;
  std::optional<int> nLastTaskId;
  std::optional<TimeStamp> tbTaskPromptTime;
};

}  // namespace perlan::core

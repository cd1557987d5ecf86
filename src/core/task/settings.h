// The settings of tasks, their rewards, the task shops and the limits of push tasks.
#pragma once

#include "base/lists.h"
#include "core/task/condition.h"
#include "core/task/constants.h"
#include "core/task/sub_task.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

// One line of the talk that hands a task out, with its "#PLAYER1#" and "#NPC#" still in it.
struct TaskTalkLine {
  std::string talkmsg;
  std::string reply;
  std::optional<std::string> voice;

  void Describe(Fields& io);
};

// Who hands a task out, and with what words. A phone call has no place.
struct TaskOffer : TaskNpcPos {
  std::vector<TaskTalkLine> talkstep;

  void Describe(Fields& io);
};

struct TaskRepeat {
  bool daily = false;  // else the cap is for life
  int count = 0;

  void Describe(Fields& io);
};

struct TaskSetting {
  int id = 0;
  TaskKind tasktype = TASK_KIND_ONCE;
  TaskRepeat repeattype;
  std::optional<PushType> randomtask;
  TaskCondition condition;

  std::string name;
  std::string taskpath;
  TaskGetMethod getmethod{};
  std::optional<TaskOffer> npctel;
  std::optional<TaskOffer> npctalk;
  bool autotalk = false;
  int puzzle = 0;  // decides which later sub-tasks are still hidden
  PropertyChange onStart;
  PropertyChange onFinish;
  std::vector<SubTaskSetting> subtask;

  bool HasDailyCap() const { return tasktype == TASK_KIND_REPEATABLE && repeattype.daily; }
  // Nothing for a task that is no push task.
  std::optional<PushType> PushedAs() const { return tasktype == TASK_KIND_PUSH ? randomtask : std::nullopt; }

  void Describe(Fields& io);
};

struct TaskReward {
  int task_id = 0;
  Number exp = 0;
  Number fame = 0;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_energy = 0;
  Number baby_exp = 0;
  Number skill_dance = 0;
  Number skill_charm = 0;
  Number skill_music = 0;
  Number skill_acting = 0;
  std::optional<int> costume_id;
  std::optional<int> baby_costume_id;
  std::optional<int> item_id;
  std::optional<int> item_count;
  Number adviser_favor = 0;  // credited by the server

  void Describe(Fields& io);
};

// A shop that a story flag opens for a limited time. It sells each of its two items once.
struct TaskGoods {
  struct Goods {
    int id = 0;
    Number money3 = 0;
    std::string pic;
  };

  int id = 0;
  std::string title;
  Number duration = 0;  // seconds
  std::string property;
  std::optional<int> miss_task_id;  // who has finished that task without ever getting the shop gets it at login
  std::array<Goods, 2> goods;

  void Describe(Fields& io);
};

struct PushTaskLimit {
  int count = 0;  // points in store
  int times = 0;  // uses a day
};

// The price of skipping a wait of up to that many seconds.
struct TaskWaitCost {
  Number remaining_time = 0;
  Number cost_money2 = 0;

  void Describe(Fields& io);
};

// The small tables, which are read at the start.
struct TaskTables {
  std::map<int, TaskGoods> TaskGoodsSetting;
  TextMap<int> TaskGoodsIndex;  // the shop that a property opens
  std::vector<TaskWaitCost> TaskTimeToMoney2;
  std::map<PushType, std::map<int, PushTaskLimit>> PushTaskSetting;  // by player level
  TextMap<TextSet> MissPropertyTable;                                // the properties owed to an account

  static TaskTables Load(const SettingsReader& files);
};

std::map<int, TaskReward> LoadTaskRewards(const SettingsReader& files);

}  // namespace perlan::core

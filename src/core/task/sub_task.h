// The settings of one step of a task.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/codec.h"

namespace perlan::core {

// The story flags that something sets, and then those it clears.
struct PropertyChange {
  std::vector<std::string> set;
  std::vector<std::string> clear;
};

struct TalkStep;

struct TalkAnswer {
  std::string txt;
  std::optional<int> emoji;
  bool speedup = false;  // ends the step's wait for diamonds

  Number constenergy = 0;
  Number costmoney1 = 0;
  Number costmoney2 = 0;
  std::optional<int> costitem;
  int costitem_count = 1;

  Number exp = 0;
  Number rewardmoney1 = 0;
  Number rewardmoney2 = 0;
  Number rewardenergy = 0;
  Number rewardfame = 0;
  std::optional<int> rewarditem;
  int rewarditem_count = 1;
  Number rewardfavor = 0;  // with the star behind the NPC

  PropertyChange properties;
  std::vector<TalkStep> talkstep;  // the branch that it opens

  void Describe(Fields& io);
};

struct TalkStep {
  std::string talkmsg;  // shared by all players: Task::GetTalkMessage puts the name in
  std::optional<std::string> voice;
  std::optional<Number> delaytime;  // seconds to wait before it may be answered
  std::vector<TalkAnswer> answer;

  void Describe(Fields& io);
};

// Where a task's NPC stands.
struct TaskNpcPos {
  int npcid = 0;
  std::string scene;
  int posid = 0;
  // How the NPC stands there, when both are given; else the place's own row says.
  std::optional<bool> flip;
  std::optional<Number> zoomsize;

  void Describe(Fields& io);
};

struct TouchPopSetting {
  int id = 0;
  int layer = 0;
  Number x = 0;
  Number y = 0;
  std::string desc;
  bool pop_dir = false;
  bool progress_dir = false;
  int hit_num = 0;
  std::optional<Number> cost_money1;  // paid at the first tap
  std::optional<Number> cost_money2;
  std::optional<int> drop_item;
  std::optional<int> drop_item_count;
  Number drop_energy = 0;
  Number drop_money1 = 0;
  std::optional<Number> drop_money2;
  Number drop_fame = 0;
  Number drop_exp = 0;
  std::optional<int> achievement;

  void Describe(Fields& io);
};

struct DialogGoal {
  TaskNpcPos npcpos;
  std::vector<TalkStep> talkstep;

  void Describe(Fields& io);
};

// An id of 0 stands for any job or any star, here and for dates.
struct JobGoal {
  int jobid = 0;
  int starid = 0;
  int star = 0;     // the stars to earn on "jobstar" and "jobstartotal"
  int jobstar = 0;  // and on "starjob" and "starjobtotal"

  void Describe(Fields& io);
};

struct DateGoal {
  int starid = 0;
  int datestar = 0;

  void Describe(Fields& io);
};

struct ShootGoal {
  int estimateid = 0;
  int star = 0;

  void Describe(Fields& io);
};

struct TouchPopGoal {
  std::string scene;
  int pop = 0;  // the number of its two files

  void Describe(Fields& io);
};

struct MessageGoal {
  int msg_id = 0;

  void Describe(Fields& io);
};

// The groups are by what `cond` holds.
enum class SubTaskType {
  // An int: a level, an amount, a count or an id.
  LevelUp,
  GetCostume,
  GetMoney,
  GetRank,
  GetCloth,
  FinishJob,
  FinishParty,
  WearCostume,
  Guide,
  MakeFriend,
  UploadPhoto,
  Estimate,
  OrderJob,
  Share,
  MateFavor,
  Disney,
  HarvestFlower,
  PlantFlower,
  Interview,
  LuckyCat,
  // A scene's name.
  GotoScene,
  ReadScript,
  // A JobGoal.
  StarFinishJob,
  JobStar,
  StarJob,
  JobStarTotal,
  StarJobTotal,
  // Each its own.
  DialogNpc,
  StarDate,
  Married,
  EstimateStar,
  TouchPop,
  PushMessage,
  // Nothing.
  Lesson,
  JoinGuild,
  SecondBaby,
};

inline constexpr SubTaskType TASk_TYPE_MESSAGE = SubTaskType::PushMessage;

using SubTaskCond = std::variant<std::monostate, int, bool, std::string, DialogGoal, JobGoal, DateGoal, ShootGoal,
                                 TouchPopGoal, MessageGoal>;

// The news that a sub-task's end makes.
struct TaskNews {
  int id = 0;
  std::optional<std::string> require_scene;
  std::optional<std::string> forbid_scene;
  std::optional<Number> exp;
  std::optional<Number> fame;

  void Describe(Fields& io);
};

struct SubTaskSetting {
  SubTaskType type = SubTaskType::LevelUp;
  std::string desc;  // when empty, the client words it from the type
  SubTaskCond cond;
  PropertyChange properties;
  std::optional<TaskNews> news;
  bool autotalk = false;

  // Of touch bubbles only.
  bool energyfree = false;
  std::map<int, TouchPopSetting> pop;
  std::vector<std::vector<int>> group;  // the bubbles of each round

  // `cond` in the form that the type is known to have.
  template <class Goal>
  const Goal& As() const {
    return std::get<Goal>(cond);
  }

  void Describe(Fields& io);
};

}  // namespace perlan::core

// What a player must have reached before a task is offered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "base/time_stamp.h"
#include "core/constants.h"

namespace perlan::core {

struct TaskDependency {
  int taskid = 0;
  bool nextday = false;              // not on the day it was finished
  std::optional<Number> nextsecond;  // only more than so long after

  // A bare number is a dependency without delay.
  static TaskDependency FromValue(const Value& value, const Place& place);
};

struct TaskCondition {
  struct LevelRange {
    int levelbegin = 0;
    int levelend = 0;

    bool Holds(int level) const { return level >= levelbegin && level <= levelend; }
    void Describe(Fields& io);
  };
  struct BabyLevelRange : LevelRange {
    std::optional<Sex> sex;  // without one, the child with the higher level
    std::optional<int> babycount;

    void Describe(Fields& io);
  };
  struct BabyClose {
    Sex sex = PLAYER_FEMALE;
    Number close_count = 0;

    void Describe(Fields& io);
  };
  struct TimeRange {
    CalendarTime begin;
    CalendarTime end;

    void Describe(Fields& io);
  };
  struct StarFavor {
    int starid = 0;
    int favorlevel = 0;
    Number favor = 0;  // needed within that level

    void Describe(Fields& io);
  };
  struct ShootGrade {
    int id = 0;
    int star = 0;

    void Describe(Fields& io);
  };
  struct HomeDecorate {
    int homeid = 0;
    Number decoratelevel = 0;  // points, over the home and its rooms

    void Describe(Fields& io);
  };

  std::optional<int> rank;
  std::optional<LevelRange> levelrange;
  std::optional<BabyLevelRange> babylevelrange;
  std::optional<BabyClose> babyclose;
  std::optional<TimeRange> timerange;
  std::vector<TaskDependency> dependtask;
  std::optional<bool> married;
  std::optional<StarFavor> starfavor;
  std::optional<std::string> accept_property;
  std::optional<std::string> reject_property;
  std::optional<ShootGrade> estimate;
  std::optional<HomeDecorate> homedecorate;
  std::vector<int> costume;
  std::optional<int> item;
  std::optional<std::vector<int>> dayofweek;  // 0 is Sunday
  std::optional<std::string> forbid_scene;
  std::optional<std::string> scene;
  bool outdoor = false;  // left to the client, which knows the scenes

  void Describe(Fields& io);
};

}  // namespace perlan::core

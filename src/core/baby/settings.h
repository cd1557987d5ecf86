// The settings files of children, their lessons and the theme park.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/codec.h"
#include "base/time_stamp.h"
#include "core/avatar/settings.h"
#include "core/baby/constants.h"

namespace perlan::core {

class Core;

struct BabyLevelSetting {
  int level = 0;
  Number exp = 0;          // needed to pass the level
  Number reward_fame = 0;  // for the player, when a child leaves the level

  void Describe(Fields& io);
};

struct BabyFoodSetting {
  int count = 0;  // which diamond feeding of the day
  std::string name;
  Number price = 0;
  Number exp = 0;
  Number energy = 0;

  void Describe(Fields& io);
};

struct LessonTeacher {
  ArtSkill type = ART_SKILL_DANCE;
  int id = 0;  // the star
  std::string name;
  int rank = 0;
  std::string pic;
};

struct LessonPeriod {
  TimeStamp begin_date;
  TimeStamp end_date;
  PerSkill<LessonTeacher> teachers;
};

// What one bubble costs and teaches under a teacher of one fame rank.
struct LessonRankSetting {
  std::string rank;
  Number cost_money1 = 0;
  std::vector<Number> favor;  // skill experience, by the player's favour level with the teacher

  void Describe(Fields& io);
};

// A bubble of the lesson scene or of the park.
struct BabyPopSetting {
  int id = 0;
  int type = 0;     // the art skill, or the dialog type of an outing's turn
  int hit_num = 1;  // in the park only
  int layer = 1;
  Number x = 0.5;
  Number y = 0.5;
  std::string desc;
  bool pop_dir = false;
  bool progress_dir = false;
};

struct BabyCostumeSetting {
  int id = 0;
  int req_baby_lv = 1;
  Number price1 = 0;
  Number price2 = 0;
  Number fame = 0;
  bool non_buy = false;

  void Describe(Fields& io);
};

struct BabySettings {
  std::map<int, BabyLevelSetting> levels;
  std::map<int, PerSkill<Number>> skillLevels;
  std::map<int, BabyFoodSetting> babyFood;
  std::map<int, BabyFoodSetting> childFood;
  std::vector<LessonPeriod> lessonPeriods;
  std::map<std::string, LessonRankSetting, std::less<>> lessonRanks;
  PerSkill<std::map<int, BabyPopSetting>> lessonPops;
  std::vector<Number> extraLessonPrices;
  std::vector<BabyPopSetting> parkPops;
  std::map<int, Number> growUpCosts;
  std::map<int, BabyCostumeSetting> costumeRows;
  std::map<int, CostumeSetting> costumes;         // the common settings with those rows laid over them
  std::map<Sex, std::vector<int>> costumesBySex;  // by the level that they need

  // Needs the settings of stars, NPCs and costumes.
  static BabySettings Load(const Core& core);
};

}  // namespace perlan::core

// The achievements' settings file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/codec.h"
#include "core/achievement/constants.h"
#include "core/constants.h"

namespace perlan::core {

class Core;

// What an achievement or a report is about: an id, a level or a star count, or a scene's name.
using AchieveSubject = std::variant<int, std::string>;

struct AchievementLevel {
  int id = 0;
  int level = 1;
  AchieveClass achieveClass = ACHIEVE_LEVEL;
  Number point = 0;  // the target
  AchieveSubject param1;
  std::optional<int> depend;  // not listed or announced until that achievement is done
  std::optional<Sex> sex;
  std::string name;
  std::string desc;
  std::string pic;
  std::optional<std::string> ani;  // animated over a finished bubble
  bool notify = true;
  bool audit = false;  // hidden from review accounts
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number reward_energy = 0;
  Number fame = 0;
  std::optional<int> costumeid;
  std::optional<int> reward_chat_pop;
  std::optional<int> reward_photo_frame;

  // The parameter of a class that takes a number.
  int Threshold() const;

  void Describe(Fields& io);
};

using AchievementLevels = std::map<int, AchievementLevel>;

// The achievements of one sex.
struct AchievementSettings {
  std::map<int, AchievementLevels> AchievementSetting;
  std::map<AchieveClass, std::vector<AchievementLevel>> AchieveClassSetting;  // in file order
  std::optional<int> levelUpId;

  static std::map<Sex, AchievementSettings> Load(const Core& core);
};

}  // namespace perlan::core

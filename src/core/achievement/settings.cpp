/*
 * Reads the achievements' settings into one set for each sex. Load has Player transform the texts
 * of a row, then enters it for the sexes it applies to, once by id and level and once by class. A
 * level-up row also brings forth rows for the player levels above its own. The two indexes hold
 * separate copies, so a change to a row in one doesn't reach the other.
 */
#include "core/achievement/settings.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

void Enter(AchievementSettings& settings, const AchievementLevel& row) {
  settings.AchievementSetting[row.id][row.level] = row;
  settings.AchieveClassSetting[row.achieveClass].push_back(row);
}

// One row stands for a level of the achievement for every player level from its own on.
void EnterLevelUps(AchievementSettings& settings, AchievementLevel row) {
  settings.levelUpId = row.id;
  // Load has already entered the row itself, so both numbers rise before the first copy goes in.
  // From level 1 with point 10 come level 2 with 11, level 3 with 12 and so on up to
  // PLAYER_LEVEL_MAX. All other columns, rewards included, carry over.
  while (++row.point <= PLAYER_LEVEL_MAX) {
    ++row.level;
    row.desc = Text("角色等级提升到", row.point, "级");
    Enter(settings, row);
  }
}

}  // namespace

int AchievementLevel::Threshold() const {
  // A text parameter, such as a scene's name, gives 0.
  const int* number = std::get_if<int>(&param1);
  return number ? *number : 0;
}

void AchievementLevel::Describe(Fields& io) {
  // Written as the name it was read by.
  std::string className{AchieveClassName(achieveClass)};
  io.Required("class", className);
  const std::optional<AchieveClass> named = AchieveClassNamed(className);
  io.Check(named.has_value(), "class", "no such class");
  if (named) achieveClass = *named;

  io.Required("id", id);
  io.Required("level", level);
  io.Required("point", point);
  io.Optional("param1", param1);
  io.Optional("depend", depend);
  io.Optional("sex", sex);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Optional("pic", pic);
  io.Optional("ani", ani);
  io.Optional("notify", notify);
  io.Optional("reward_money1", reward_money1);
  io.Optional("reward_money2", reward_money2);
  io.Optional("reward_energy", reward_energy);
  io.Optional("fame", fame);
  io.Optional("costumeid", costumeid);
  io.Optional("reward_chat_pop", reward_chat_pop);
  io.Optional("reward_photo_frame", reward_photo_frame);
  audit = io.Raw("audit").IsSet() && io.Raw("audit") != 0;
  pic.insert(0, "image/ui/achievement/");
}

std::map<Sex, AchievementSettings> AchievementSettings::Load(const Core& core) {
  std::map<Sex, AchievementSettings> bySex{{PLAYER_FEMALE, {}}, {PLAYER_MALE, {}}};
  for (AchievementLevel& row : core.settings.Rows<AchievementLevel>("/common/achievement/achievement.csv")) {
    row.name = core.Get<Player>().TransformString(row.name);
    row.desc = core.Get<Player>().TransformString(row.desc);
    for (auto& [sex, settings] : bySex) {
      // A row without a sex takes the one at hand and so enters both sets.
      if (row.sex.value_or(sex) != sex) continue;
      Enter(settings, row);
      if (row.achieveClass == ACHIEVE_LEVEL_UP) EnterLevelUps(settings, row);
    }
  }
  return bySex;
}

}  // namespace perlan::core

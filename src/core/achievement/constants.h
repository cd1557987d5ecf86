// The classes of achievements. The class decides what an achievement's point measures.
#pragma once

#include <optional>
#include <string_view>

namespace perlan::core {

// With each, what its report gives to AddAchieve.
enum AchieveClass : int {
  ACHIEVE_LEVEL = 1,  // the player's level
  ACHIEVE_LEVEL_UP,   // the player's level
  ACHIEVE_RANK,       // the fame rank
  ACHIEVE_POP,        // an achievement, and the points to add
  ACHIEVE_JOB,        // a job, and its total stars
  ACHIEVE_PET,        // nothing
  ACHIEVE_GIFT,       // a gift box, and how often it was opened
  ACHIEVE_DECORATE,   // a home, and its decoration level
  ACHIEVE_HOME,       // a home, and 1
  ACHIEVE_SCENE,      // a scene, and 1
  ACHIEVE_FAVOR,      // a star, and its favour level
  ACHIEVE_STARFAVOR,  // a star, and its favour level
  ACHIEVE_MARRIED,    // a star, and 1
  ACHIEVE_ESTIMATE,   // nothing, and likewise for the eight costume classes
  ACHIEVE_SUIT,
  ACHIEVE_OUTERWEAR,
  ACHIEVE_BLOUSE,
  ACHIEVE_SKIRT,
  ACHIEVE_SHOES,
  ACHIEVE_BAG,
  ACHIEVE_ACCESSORY,
  ACHIEVE_HAIRSTYLE,
  ACHIEVE_BEE_HOT,       // a hot value
  ACHIEVE_FRIEND_POINT,  // nothing
  ACHIEVE_PARTY,         // only listed, never reported
};

// By the name in the settings' "class" column.
std::optional<AchieveClass> AchieveClassNamed(std::string_view name);
// The name of the settings' "class" column for a class.
std::string_view AchieveClassName(AchieveClass achieveClass);

// The achievement class that counts the costumes of one costume class.
std::optional<AchieveClass> AchieveClassOfCostume(int costumeClass);

}  // namespace perlan::core

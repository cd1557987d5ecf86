/*
 * Translates achievement classes to and from the names they go by in text, and sorts costume
 * classes into the achievement classes they count toward. The two name lookups search one shared
 * table, so they can't disagree, while the costume mapping is a switch of its own.
 */
#include "core/achievement/constants.h"

#include "base/lists.h"
#include "core/avatar/constants.h"

namespace perlan::core {
namespace {

// One pairing, searched by either field.
struct NamedClass {
  std::string_view name;
  AchieveClass achieveClass;
};

// Each name and each class may stand here only once, since a lookup yields a single row and a
// second one would never be found. A new class needs a row, or it has no name and can't be found
// by one.
constexpr NamedClass CLASS_NAMES[] = {{"level", ACHIEVE_LEVEL},
                                      {"level_up", ACHIEVE_LEVEL_UP},
                                      {"rank", ACHIEVE_RANK},
                                      {"pop", ACHIEVE_POP},
                                      {"job", ACHIEVE_JOB},
                                      {"pet", ACHIEVE_PET},
                                      {"gift", ACHIEVE_GIFT},
                                      {"decorate", ACHIEVE_DECORATE},
                                      {"home", ACHIEVE_HOME},
                                      {"scene", ACHIEVE_SCENE},
                                      {"favor", ACHIEVE_FAVOR},
                                      {"starfavor", ACHIEVE_STARFAVOR},
                                      {"married", ACHIEVE_MARRIED},
                                      {"estimate", ACHIEVE_ESTIMATE},
                                      {"suit", ACHIEVE_SUIT},
                                      {"outerwear", ACHIEVE_OUTERWEAR},
                                      {"blouse", ACHIEVE_BLOUSE},
                                      {"skirt", ACHIEVE_SKIRT},
                                      {"shoes", ACHIEVE_SHOES},
                                      {"bag", ACHIEVE_BAG},
                                      {"accessory", ACHIEVE_ACCESSORY},
                                      {"hairstyle", ACHIEVE_HAIRSTYLE},
                                      {"bee_hot", ACHIEVE_BEE_HOT},
                                      {"friend_point", ACHIEVE_FRIEND_POINT},
                                      {"party", ACHIEVE_PARTY}};

}  // namespace

// The whole name must match: "level" and "level_up" are different classes. An unknown name gives
// nothing rather than a default class.
std::optional<AchieveClass> AchieveClassNamed(std::string_view name) {
  const NamedClass* named = FindBy(CLASS_NAMES, &NamedClass::name, name);
  return named ? std::optional(named->achieveClass) : std::nullopt;
}

// The view points at a string literal in the table, so it stays valid for the whole run. A class
// without a row gives an empty view.
std::string_view AchieveClassName(AchieveClass achieveClass) {
  const NamedClass* named = FindBy(CLASS_NAMES, &NamedClass::achieveClass, achieveClass);
  return named ? named->name : std::string_view{};
}

// Several costume classes may share one achievement class: a ring and a hat both count as
// accessories. The parameter is a plain int, so values outside the known classes can arrive and
// fall to the default.
std::optional<AchieveClass> AchieveClassOfCostume(int costumeClass) {
  switch (costumeClass) {
    case CLASS_DRESS:
    case CLASS_WIDE_DRESS:
    case CLASS_JUMPSUIT:
      // Dresses and jumpsuits count as suits, apart from the tops and skirts below.
      return ACHIEVE_SUIT;
    case CLASS_OUTER_TOP:
      return ACHIEVE_OUTERWEAR;
    case CLASS_INNER_TOP:
    case CLASS_WIDE_INNER_TOP:
      return ACHIEVE_BLOUSE;
    case CLASS_SKIRT:
    case CLASS_TROUSERS:
      // Trousers count toward the skirt class; there is no class of their own.
      return ACHIEVE_SKIRT;
    case CLASS_SHOES:
      return ACHIEVE_SHOES;
    case CLASS_SHOULDER_BAG:
    case CLASS_CLUTCH_BAG:
      return ACHIEVE_BAG;
    case CLASS_RING:
    case CLASS_BRACELET:
    case CLASS_NECKLACE:
    case CLASS_GLASSES:
    case CLASS_EARRINGS:
    case CLASS_HAIR_ACCESSORY:
    case CLASS_HAT:
      return ACHIEVE_ACCESSORY;
    case CLASS_HAIR:
      return ACHIEVE_HAIRSTYLE;
    default:
      // A costume class not listed above counts toward no achievement class, so callers must
      // handle an empty result. A new costume class ends up here until it gets a case.
      return std::nullopt;
  }
}

}  // namespace perlan::core

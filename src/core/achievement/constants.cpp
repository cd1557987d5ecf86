#include "core/achievement/constants.h"

#include "base/lists.h"
#include "core/avatar/constants.h"

namespace perlan::core {
namespace {

struct NamedClass {
  std::string_view name;
  AchieveClass achieveClass;
};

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

const std::map<AchieveClass, std::vector<int>> ACHIEVE_COSTUME{
    {ACHIEVE_SUIT, {CLASS_DRESS, CLASS_WIDE_DRESS, CLASS_JUMPSUIT}},
    {ACHIEVE_OUTERWEAR, {CLASS_OUTER_TOP}},
    {ACHIEVE_BLOUSE, {CLASS_INNER_TOP, CLASS_WIDE_INNER_TOP}},
    {ACHIEVE_SKIRT, {CLASS_SKIRT, CLASS_TROUSERS}},
    {ACHIEVE_SHOES, {CLASS_SHOES}},
    {ACHIEVE_BAG, {CLASS_SHOULDER_BAG, CLASS_CLUTCH_BAG}},
    {ACHIEVE_ACCESSORY,
     {CLASS_RING, CLASS_BRACELET, CLASS_NECKLACE, CLASS_GLASSES, CLASS_EARRINGS, CLASS_HAIR_ACCESSORY, CLASS_HAT}},
    {ACHIEVE_HAIRSTYLE, {CLASS_HAIR}}};

}  // namespace

std::optional<AchieveClass> AchieveClassNamed(std::string_view name) {
  const NamedClass* named = FindBy(CLASS_NAMES, &NamedClass::name, name);
  return named ? std::optional(named->achieveClass) : std::nullopt;
}

std::optional<AchieveClass> AchieveClassOfCostume(int costumeClass) {
  for (const auto& [achieveClass, costumeClasses] : ACHIEVE_COSTUME) {
    if (Contains(costumeClasses, costumeClass)) return achieveClass;
  }
  return std::nullopt;
}

}  // namespace perlan::core

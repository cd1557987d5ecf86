// The classes, fixed pieces and limits of the wardrobe.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/number.h"
#include "core/constants.h"

namespace perlan::core {

// The costume ids that one figure wears.
using WornList = std::vector<int>;

enum CostumeStatus : int { AVATAR_COSTUME_HOLD = 1, AVATAR_COSTUME_WEAR };

// The classes that the code names; class.csv may hold more. A child's piece has the class plus CHILD_CLASS_OFFSET.
inline constexpr int CLASS_BODY = 1;
inline constexpr int CLASS_FACE = 2;
inline constexpr int CLASS_TATTOO = 3;
inline constexpr int CLASS_EYES = 4;
inline constexpr int CLASS_MOUTH = 6;
inline constexpr int CLASS_SOCKS = 12;
inline constexpr int CLASS_TROUSERS = 13;
inline constexpr int CLASS_SHOES = 14;
inline constexpr int CLASS_INNER_TOP = 15;
inline constexpr int CLASS_RING = 18;
inline constexpr int CLASS_DRESS = 19;
inline constexpr int CLASS_SKIRT = 20;
inline constexpr int CLASS_OUTER_TOP = 22;
inline constexpr int CLASS_BRACELET = 23;
inline constexpr int CLASS_NECKLACE = 24;
inline constexpr int CLASS_GLASSES = 25;
inline constexpr int CLASS_SHOULDER_BAG = 26;
inline constexpr int CLASS_EARRINGS = 28;
inline constexpr int CLASS_HAIR = 29;
inline constexpr int CLASS_HAIR_ACCESSORY = 30;
inline constexpr int CLASS_WIDE_DRESS = 32;
inline constexpr int CLASS_CLUTCH_BAG = 33;
inline constexpr int CLASS_WIDE_INNER_TOP = 34;
inline constexpr int CLASS_JUMPSUIT = 35;
inline constexpr int CLASS_WINGS = 36;
inline constexpr int CLASS_HAT = 37;
inline constexpr int CHILD_CLASS_OFFSET = 100;

inline constexpr std::array MUST_WEAR_CLASSES{CLASS_BODY, CLASS_FACE, CLASS_EYES, CLASS_MOUTH, CLASS_SHOES, CLASS_HAIR};

// Worn, owned or not, whenever an outfit has no body.
inline constexpr int DEFAULT_BODY = 290001;
// Shown in place of a hairstyle that was used up by dyeing.
inline constexpr int DEFAULT_HAIR = 348012;
// The base pose.
inline constexpr int BODY_STYLE_1 = 1;

enum Age : int { ADULT = 1, CHILD };

// What is drawn under an outfit that leaves room for it.
struct Underwear {
  std::array<int, 2> female{};
  std::array<int, 1> male{};

  constexpr std::span<const int> operator[](Sex sex) const {
    return sex == PLAYER_FEMALE ? std::span<const int>(female) : male;
  }
};
struct UnderwearTable {
  Underwear adult;
  Underwear child;

  constexpr const Underwear& operator[](Age age) const { return age == ADULT ? adult : child; }
};
inline constexpr UnderwearTable UNDER_WEARING{{{158001, 138001}, {528001}}, {{715801, 713801}, {813801}}};

inline constexpr int COSTUME_SET_NAME_MIN_CHARS = 1;
inline constexpr int COSTUME_SET_NAME_MAX_CHARS = 6;
// Outfit slots that can be bought, beside those of the VIP level.
inline constexpr int COSTUME_SET_MAX_COUNT = 20;
inline constexpr Number COSTUME_SET_EXTEND_COST_MONEY2 = 30;

}  // namespace perlan::core

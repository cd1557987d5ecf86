// The kinds of items and of money, and the items and prices that the rules name.
#pragma once

#include <array>

#include "base/number.h"

namespace perlan::core {

enum ItemType : int {
  ITEM_TYPE_STUFF_ITEM = 1,
  ITEM_TYPE_DESIGN_MAP,
  ITEM_TYPE_PRESENT,
  ITEM_TYPE_PORTION,
  ITEM_TYPE_QUEST_KEY,
  ITEM_TYPE_STUFF_PACKGE,
  ITEM_TYPE_EVENT_ITEM,
  ITEM_TYPE_RANDOM_ITEM,
  ITEM_TYPE_QUICKCARD_ITEM,
  ITEM_TYPE_COSTUME_ITEM,  // a costume's duplicate
  ITEM_TYPE_FLOWER_SEED,
  ITEM_TYPE_GARDEN_ITEM,
  ITEM_TYPE_FLOWER,
  ITEM_TYPE_PHOTO_FRAME,
  ITEM_TYPE_ACTIVITY_DISCOUNT,
  ITEM_TYPE_BESTIE_ITEM,
  ITEM_TYPE_PUZZLE_ITEM,

  // No items: what an exchange shop's costumes count as.
  ITEM_EXCHANGE_COSTUME = 51,
  ITEM_EXCHANGE_BABY_COSTUME,
};

constexpr bool IsValid(ItemType type) {
  return (type >= ITEM_TYPE_STUFF_ITEM && type <= ITEM_TYPE_PUZZLE_ITEM) || type == ITEM_EXCHANGE_COSTUME ||
         type == ITEM_EXCHANGE_BABY_COSTUME;
}

// Cash; diamonds, the bound ones first; paid diamonds only.
enum MoneyType : int { MONEY_TYPE_MONEY1 = 1, MONEY_TYPE_MONEY2, MONEY_TYPE_MONEY3 };

constexpr bool IsValid(MoneyType type) { return type >= MONEY_TYPE_MONEY1 && type <= MONEY_TYPE_MONEY3; }

// A lesson's own card has the lesson's id as its type.
inline constexpr int QUICK_CARD_TYPE_COMMON = 101;
inline constexpr int QUICK_CARD_TYPE_BUTLER = 102;

// How a quick finish is paid.
enum QuickFinishBy : int { QUICK_FINISH_BY_EXCLUSIVE_CARD = 1, QUICK_FINISH_BY_COMMON_CARD, QUICK_FINISH_BY_MONEY2 };

constexpr bool IsValid(QuickFinishBy by) {
  return by >= QUICK_FINISH_BY_EXCLUSIVE_CARD && by <= QUICK_FINISH_BY_MONEY2;
}

inline constexpr int ITEM_ID_CHANNEL_HORN = 101;
inline constexpr int CHANNEL_HORN_BUY_LEVEL = 10;
inline constexpr Number CHANNEL_HORN_COST_MONEY2 = 10;

// What every cut-up costume yields: the item by split family, and its count by grade and value type. All from 1.
inline constexpr std::array SPLIT_COMMON_STUFF{11, 12, 13};
inline constexpr std::array<std::array<int, 2>, 7> SPLIT_COMMON_STUFF_COUNT{
    {{1, 2}, {2, 3}, {3, 5}, {5, 8}, {8, 12}, {12, 18}, {18, 27}}};

}  // namespace perlan::core

// The limits, prices and fixed ids of besties.
#pragma once

#include <array>
#include <string_view>

#include "base/number.h"

namespace perlan::core {

inline constexpr int BESTIE_OPEN_LEVEL = 20;
inline constexpr Number BESTIE_FRIENDSHIP_POINT = 2000;

// The gift that goes with an application, and the one given back with the acceptance. Prices are for each piece.
inline constexpr int BESTIE_APPLY_ITEM_ID = 6102;
inline constexpr int BESTIE_APPLY_ITEM_COUNT = 1;
inline constexpr Number BESTIE_APPLY_ITEM_MONEY2 = 99;
inline constexpr int BESTIE_BUILD_ITEM_ID = 6103;
inline constexpr int BESTIE_BUILD_ITEM_COUNT = 1;
inline constexpr Number BESTIE_BUILD_ITEM_MONEY2 = 66;

inline constexpr Number BESTIE_FORECE_SEPARATE_MONEY2 = 200;
// Seconds before the same player may ask again.
inline constexpr Number BESTIE_SEPARATE_NEED_TIME = 24 * 3600;
// After so long an absence of the partner, asking is enough.
inline constexpr int BESTIE_AUTO_SEPARATE_NEED_DAY = 7;

inline constexpr std::string_view BESTIE_SCENE = "close_friend";
inline constexpr std::string_view BESTIE_HOME_SCENE = "close_friend_home";
inline constexpr std::string_view BESTIE_SEPARATE_GOTO_SCENE = "sh_nanjing_road";
inline constexpr int BESTIE_COIN_ITEM = 6101;

inline constexpr Number BESTIE_TREE_MAX_HEALTH = 120;
// Seconds for each point lost.
inline constexpr Number BESTIE_TREE_HEALTH_DROP_TIME = 2 * 3600;

enum BestieCareType : int {
  BESTIE_TREE_CARE_TYPE_WATER = 1,
  BESTIE_TREE_CARE_TYPE_SOIL,
  BESTIE_TREE_CARE_TYPE_PRUNE,
  BESTIE_TREE_CARE_TYPE_FERTILIZER,
};

struct BestieTreeStage {
  int level = 0;  // from this tree level on
  std::string_view img;
};
inline constexpr std::array<BestieTreeStage, 4> BESTIE_TREE{{
    {1, "image/scene/close_friend/tree_1"},
    {3, "image/scene/close_friend/tree_2"},
    {6, "image/scene/close_friend/tree_3"},
    {9, "image/scene/close_friend/tree_4"},
}};

struct BestieHealthLevel {
  Number low = 0;  // both bounds count in
  Number up = 0;
  int level = 0;
  std::string_view name;
  Number times = 0;  // the server multiplies growth and coins by it
};
inline constexpr std::array<BestieHealthLevel, 5> HEALTH_LEVEL_LIST{{
    {101, 120, 5, "枝繁叶茂", 1.2},
    {61, 100, 4, "生长良好", 1},
    {41, 60, 3, "无精打采", 0.6},
    {21, 40, 2, "枝叶枯黄", 0.3},
    {0, 20, 1, "奄奄一息", 0},
}};

// The price of the rename with this number and of those after it, up to the next row. The last row ends renaming.
struct BestieRenameCost {
  int count = 0;
  Number money2 = 0;
};
inline constexpr std::array<BestieRenameCost, 4> BESTIE_TREE_CHANGE_NAME_COST_MONEY2{
    {{1, 0}, {2, 20}, {5, 50}, {1000, 0}}};

// From a tree level on the album has `count` slots, the first `free_count` of them free.
struct BestiePhotoSlots {
  int level = 0;
  int count = 0;
  int free_count = 0;
  Number money2 = 0;
};
inline constexpr int BESTIE_PHOTO_OPEN_LEVEL = 2;
inline constexpr std::array<BestiePhotoSlots, 4> BESTIE_PHOTO_OPEN_COUNT{{
    {BESTIE_PHOTO_OPEN_LEVEL, 3, 3, 0},
    {4, 6, 3, 30},
    {6, 9, 3, 50},
    {8, 12, 3, 80},
}};

}  // namespace perlan::core

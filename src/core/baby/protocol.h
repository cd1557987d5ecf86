// The actions and messages of children.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/baby/constants.h"

namespace perlan::core {

struct AdoptOrder {
  bool money1 = false;  // pay cash
  bool money2 = false;  // pay diamonds

  void Describe(auto& io) {
    io.Flag("money1", money1);
    io.Flag("money2", money2);
  }
};

// Any kind but the grown child counts as a baby.
enum SecondAdoption : int { ADOPT_SECOND_BABY = 1, ADOPT_SECOND_CHILD = 2 };

struct FeedBabyOrder {
  Sex sex = PLAYER_FEMALE;
  bool money1 = false;  // pay cash; otherwise diamonds
  bool money2 = false;

  void Describe(auto& io) {
    io.Required("sex", sex);
    io.Flag("money1", money1);
    io.Flag("money2", money2);
  }
};

struct LessonSeed {
  ArtSkill type = ART_SKILL_DANCE;
  Seed seed = 0;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("seed", seed);
  }
};

// How high the server ranks one dialog type for an outing's turns.
struct DisneyTurnRank {
  int type = 0;
  Number num1 = 0;  // for the girl, or the only child
  Number num2 = 0;  // for the boy when both came

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("num1", num1);
    io.Optional("num2", num2);
  }
};

struct BabyOutfit {
  Sex sex = PLAYER_FEMALE;
  std::vector<int> wearing;

  void Describe(auto& io) {
    io.Required("sex", sex);
    io.Required("wearing", wearing);
  }
};

struct BabyName {
  Sex sex = PLAYER_FEMALE;
  std::string name;

  void Describe(auto& io) {
    io.Required("sex", sex);
    io.Required("name", name);
  }
};

namespace action {
inline constexpr Action<AdoptOrder> ADOPT_BABY{"adopt_baby"};
inline constexpr Action<SecondAdoption> ADOPT_SECOND_BABY{"adopt_second_baby"};
inline constexpr Action<FeedBabyOrder> FEED_BABY{"feed_baby"};
inline constexpr Action<Sex> EXCHANGE_EXP{"exchange_exp"};
inline constexpr Action<Sex> GROW_UP{"grow_up"};
inline constexpr Action<Sex> DIRECT_GROW_UP{"direct_grow_up"};
inline constexpr Action<ArtSkill> START_LESSON{"start_lesson"};
inline constexpr Action<int> DO_LESSON{"do_lesson"};
inline constexpr Action<bool> CHAT_LESSON{"chat_lesson"};
inline constexpr Action<ArtSkill> QUICK_LESSON{"quick_lesson"};
// Without a sex both children go.
inline constexpr Action<std::optional<Sex>> ENTER_DISNEY{"enter_disney"};
inline constexpr Action<std::optional<Sex>> QUICK_DISNEY{"quick_disney"};
inline constexpr Action<> DISNEY_CHAT{"disney_chat"};
inline constexpr Action<int> DISNEY_HIT_POP{"disney_hit_pop"};
inline constexpr Action<int> UNLOCK_BABY_COSTUME{"unlock_baby_costume"};
inline constexpr Action<BabyOutfit> DRESS_UP_BABY{"dress_up_baby"};
inline constexpr Action<BabyName> RENAME_BABY{"rename_baby"};
}  // namespace action

namespace message {
inline constexpr Message<LessonSeed> START_LESSON{"start_lesson"};
inline constexpr Message<std::vector<DisneyTurnRank>> ENTER_DISNEY{"enter_disney"};
// An error code, or nothing on success.
inline constexpr Message<std::optional<int>> RENAME_BABY{"rename_baby"};
}  // namespace message

}  // namespace perlan::core

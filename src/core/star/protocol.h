// The actions and messages of favour, marriage and star costumes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"

namespace perlan::core {

struct CandyGift {
  int id = 0;
  int count = 0;
  std::string account;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("count", count);
    io.Required("account", account);
  }
};

struct StarOutfit {
  int star = 0;
  std::vector<int> wearing;

  void Describe(auto& io) {
    io.Required("star", star);
    io.Required("wearing", wearing);
  }
};

// What the spouse gives back for a care.
struct CareStarItem {
  std::optional<int> item_id;
  int item_count = 0;

  void Describe(auto& io) {
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
    io.Check(item_count >= 0, "item_count", "negative");
  }
};

namespace action {
inline constexpr Action<int> DECFAVOR_STAR{"decfavor_star"};
inline constexpr Action<int> UNLOCK_STAR{"unlock_star"};
inline constexpr Action<int> SET_MARRY_PROPERTY{"set_marry_property"};
inline constexpr Action<int> MARRY_STAR{"marry_star"};
inline constexpr Action<std::optional<bool>> DIVORCE_STAR{"divorce_star"};  // true for the friendly one
inline constexpr Action<NoData, Number> CARE_STAR{"care_star"};             // gives the energy dropped
inline constexpr Action<Number> REWARD_CANDY{"reward_candy"};               // the price of the extra portions
inline constexpr Action<CandyGift> SEND_WEDDING_CANDY{"send_wedding_candy"};
inline constexpr Action<int> UNLOCK_STAR_COSTUME{"unlock_star_costume"};
inline constexpr Action<StarOutfit> DRESS_UP_STAR{"dress_up_star"};
}  // namespace action

namespace message {
inline constexpr Message<std::optional<CareStarItem>> CARE_STAR{"care_star"};
}

}  // namespace perlan::core

// The actions of the wardrobe and the make-up room.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/avatar/constants.h"

namespace perlan::core {

struct CostumeOrder {
  int id = 0;
  std::optional<int> sale_item;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("sale_item", sale_item);
  }
};

struct DiyOrder {
  std::vector<int> diy;  // make-up rows
  std::optional<int> sale_item;

  void Describe(auto& io) {
    io.Required("diy", diy);
    io.Optional("sale_item", sale_item);
  }
};

struct CostumeSetChange {
  std::optional<int> index;  // an outfit slot; one that isn't in use asks for a new outfit
  std::optional<int> id;     // a special suit, in place of a slot
  std::optional<std::string> name;
  std::optional<WornList> wearing;

  void Describe(auto& io) {
    io.Optional("index", index);
    io.Optional("id", id);
    io.Optional("name", name);
    io.Optional("wearing", wearing);
  }
};

struct LikeMark {
  int costume = 0;
  bool like = false;

  void Describe(auto& io) {
    io.Required("costume", costume);
    io.Optional("like", like);
  }
};

namespace action {
inline constexpr Action<CostumeOrder> COSTUME_BUY{"costume_buy"};
inline constexpr Action<DiyOrder> DIY_BUY{"diy_buy"};
inline constexpr Action<CostumeSetChange> CHANGE_COSTUME_SET{"change_costume_set"};
inline constexpr Action<> EXTEND_COSTUME_SET{"extend_costume_set"};
inline constexpr Action<LikeMark> MARK_LIKE_COSTUME{"mark_like_costume"};
}  // namespace action

}  // namespace perlan::core

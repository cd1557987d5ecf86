/*
 * Builds a table from a picture's name to the words the game has for it, and looks names up in it.
 * The constructor fills the table once from the game's settings and two fixed lists, and Of only
 * reads it. Both sides pass names through ImageName and WithoutSize, or hold them already cut, so
 * that a key and a question meet in the same form.
 */
#include "standin/host/picture_words.h"

#include <array>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "client/game.h"
#include "client/player/player.h"
#include "core/avatar/avatar.h"
#include "core/avatar/settings.h"
#include "core/item/item.h"
#include "core/item/settings.h"
#include "core/me/drops.h"
#include "core/view.h"
#include "standin/host/control.h"

namespace perlan::standin {
namespace {

struct CurrencyPicture {
  std::string_view picture;
  core::DropType type;
};

constexpr std::array<CurrencyPicture, 6> CURRENCIES{{
    {"money1", core::PLAYER_DROP_MONEY1},
    {"money2", core::PLAYER_DROP_MONEY2},
    {"energy", core::PLAYER_DROP_ENERGY},
    {"exp", core::PLAYER_DROP_EXP},
    {"fame", core::PLAYER_DROP_FAME},
    {"favor", core::PLAYER_DROP_FAVOR},
}};

// No settings name the features of the menu: their icons carry the name in the picture.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> FEATURES{{
    {"icon_avatar_btn", "衣橱"},
    {"icon_cosmetic_btn", "化妆"},
    {"icon_property_btn", "属性"},
    {"icon_closefriend_btn", "闺蜜"},
    {"icon_star_contact_btn", "明星"},
    {"icon_bag_btn", "背包"},
    {"icon_relation_btn", "好友"},
    {"icon_achievement_btn", "成就"},
    {"icon_lbs_btn", "附近"},
    {"icon_ladder_btn", "排行"},
    {"icon_gonghui_btn", "学院"},
}};

// "money1_size_2" is of "money1".
std::string_view WithoutSize(std::string_view name) {
  // Only a number after the last "_size_" counts as a size: "bag_size_big" stays whole, as does
  // "money1_size_". The 6 is the length of "_size_".
  const size_t at = name.rfind("_size_");
  if (at == std::string_view::npos || !ToInt(name.substr(at + 6))) return name;
  return name.substr(0, at);
}

}  // namespace

// The table must be filled in this order: emplace keeps the entry that is there, so where two
// things share a picture name an item wins over a costume, and both win over the currencies and
// features.
PictureWords::PictureWords(const client::Game& game) {
  for (const auto& [id, item] : game.core.Get<core::Item>().GetItemSetting()) {
    if (!item.pic.empty()) words_.emplace(WithoutSize(ImageName(item.pic)), item.name);
  }
  for (const auto& [id, costume] : game.core.Get<core::Avatar>().GetCostumeSetting()) {
    std::string_view folder = costume.picture;
    // The folder's own name must be the last piece of the path for ImageName to find it.
    if (folder.ends_with('/')) folder.remove_suffix(1);
    if (!folder.empty()) words_.emplace(ImageName(folder), costume.name);
  }
  // The words that the game gives one of it, "+1现金", without the count.
  for (const CurrencyPicture& currency : CURRENCIES) {
    // One unit is asked for so that the count is known to be "+1" and can be cut off; words of
    // another form are kept whole.
    const std::string words = game.Get<client::Player>().RewardWords({currency.type, 1});
    words_.emplace(currency.picture, words.starts_with("+1") ? words.substr(2) : words);
  }
  for (const auto& [picture, name] : FEATURES) words_.emplace(picture, name);
}

// Pieces without words are left out, so "money1_size_2 unknown" gives the cash words alone. A
// picture named twice gives its words twice.
std::string PictureWords::Of(std::string_view picture) const {
  std::vector<std::string> found;
  for (const std::string_view piece : Split(picture, ' ')) {
    if (const std::string* words = Find(words_, WithoutSize(ImageName(piece)))) found.push_back(*words);
  }
  return Join(found, " ");
}

}  // namespace perlan::standin

// The actions and messages of flowerpots, help in other gardens, orders and guardian stars. Those with which players
// look at each other's gardens, ranks and boards are in social_protocol.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/constants.h"
#include "core/garden/settings.h"
#include "core/garden/social_protocol.h"

namespace perlan::core {

// Names one pot and the seed for it. As in the other structs here, Describe ties each field to its
// key in the protocol.
struct PlantOrder {
  int tub = 0;
  int garden_seed = 0;

  // A template, so one list of fields serves whatever kind of io is passed. The quoted keys are
  // what the other side sees: a member can be renamed freely, a key cannot.
  void Describe(auto& io) {
    io.Required("tub", tub);
    io.Required("garden_seed", garden_seed);
  }
};

struct PlantAllOrder {
  int garden_seed = 0;

  void Describe(auto& io) { io.Required("garden_seed", garden_seed); }
};

struct FertilizeOrder {
  int tub = 0;
  int fertilizer = 0;

  void Describe(auto& io) {
    io.Required("tub", tub);
    io.Required("fertilizer", fertilizer);
  }
};

// Serves a single harvest and, as an element of a list, a harvest of all. The std::optional fields
// can tell absent from zero; the plain numbers cannot.
struct Harvest {
  std::optional<int> tub;  // in a harvest of all
  int flower_id = 0;
  int flower_count = 0;
  std::optional<int> surprise;
  Number garden_exp = 0;
  Number fame = 0;
  Number sweat = 0;
  std::optional<HarvestExtra> extra;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("tub", tub);
    io.Optional("flower_id", flower_id);
    io.Optional("flower_count", flower_count);
    io.Optional("surprise", surprise);
    io.Optional("garden_exp", garden_exp);
    io.Optional("fame", fame);
    io.Optional("sweat", sweat);
    io.Optional("extra", extra);
    io.Optional("time", time);
  }
};

// A pot in another player's garden.
struct VisitedPot {
  // Account and tub together name a pot, and they are also the two keys under which the player's
  // last help-watering is kept.
  std::string account;
  int tub = 0;
  // Watering goes by account and tub alone and has no use for this field.
  std::optional<int> flower_id;  // the surprise flower to pick

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("tub", tub);
    io.Optional("flower_id", flower_id);
  }
};

// What a help-watering or the pick of a surprise flower brought.
struct VisitReward {
  // Any value other than this one makes the handlers grant nothing. It is the default, so a reward
  // built in code without a status counts as a success.
  int status = GARDEN_COMMON_SUCESS;
  // Paid out for a help-watering, where an absent amount counts as 0. Picking a surprise flower
  // grants only the item.
  std::optional<Number> money1;
  std::optional<Number> fame;  // logged, never granted
  std::optional<int> item_id;
  // Has an effect only together with item_id; an id without a count adds 0 pieces.
  std::optional<int> item_count;
  std::string friend_name;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("money1", money1);
    io.Optional("fame", fame);
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
    io.Optional("friend_name", friend_name);
  }
};

// The help-waterings that the server has counted for the player's own plants, by pot.
using WateredPlants = std::optional<std::map<int, VisitedPlant>>;

struct OrderRefresh {
  int type = 0;
  // Claims that the order has run out and is to be replaced free of charge. c2sRefreshGardenOrder
  // refuses a claim that disagrees with the clock.
  bool automatic = false;

  void Describe(auto& io) {
    io.Required("type", type);
    // The key is a reserved word in C++, so the member has to have another name.
    io.Flag("auto", automatic);
  }
};

// Repeats the request's fields because the handler needs them again: type tells which wait to end,
// and automatic whether to charge.
struct OrderRoll : OrderRefresh {
  TimeStamp time;
  Number chance = 0;  // from 1 to the total weight

  void Describe(auto& io) {
    // This Describe hides the inherited one, so without the call type and auto would be left out.
    OrderRefresh::Describe(io);
    io.Required("time", time);
    io.Required("chance", chance);
  }
};

struct FinishedOrder {
  // The id of the order's row, not its type; the type is looked up from the row.
  int id = 0;

  void Describe(auto& io) { io.Required("id", id); }
};

struct FlowerGift {
  int star_id = 0;
  int item_id = 0;
  int item_count = 0;
  // Added to the points of this gift to log a new total. It decides neither the cost nor the fame.
  Number my_point = 0;  // as last shown, for the log

  void Describe(auto& io) {
    io.Required("star_id", star_id);
    io.Required("item_id", item_id);
    io.Required("item_count", item_count);
    io.Optional("my_point", my_point);
  }
};

// Registered without a handler: the flowers are already gone and the fame granted when the gift is
// sent.
struct FlowerGiftAnswer {
  bool status = false;

  void Describe(auto& io) { io.Flag("status", status); }
};

// Also the base of the answer, which thereby says which star and which week it is about.
struct GardenStarQuery {
  std::optional<int> star_id;  // absent for the list of stars
  bool last_week = false;

  void Describe(auto& io) {
    io.Optional("star_id", star_id);
    io.Flag("last_week", last_week);
  }
};

struct GardenStarEntry {
  int star_id = 0;
  Number my_point = 0;
  Number total_point = 0;
  // The top fan and the owner are separate, and either may be absent: one leads this list, the
  // other is the player the star guards.
  std::optional<std::string> top_account;  // the best fan
  std::optional<std::string> top_name;
  std::optional<Number> top_point;
  std::optional<std::string> owner_account;  // whom the star guards
  std::optional<std::string> owner_name;
  std::optional<TimeStamp> time;  // among equal totals the earlier wins

  void Describe(auto& io) {
    io.Required("star_id", star_id);
    io.Optional("my_point", my_point);
    io.Optional("total_point", total_point);
    io.Optional("top_account", top_account);
    io.Optional("top_name", top_name);
    io.Optional("top_point", top_point);
    io.Optional("owner_account", owner_account);
    io.Optional("owner_name", owner_name);
    io.Optional("time", time);
  }
};

// Adds a fan's points to the fields that Gardener describes.
struct GardenStarFanEntry : Gardener {
  Number point = 0;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    Gardener::Describe(io);
    io.Optional("point", point);
    io.Optional("time", time);
  }
};

// The stars of a week or, with a star id, that star's fans.
struct GardenStarStandings : GardenStarQuery {
  // Only one of the two lists travels in an answer, chosen by the star_id inherited from the
  // query.
  std::vector<GardenStarEntry> stars;
  std::vector<GardenStarFanEntry> fans;
  std::optional<Number> total_point;

  void Describe(auto& io) {
    GardenStarQuery::Describe(io);
    // Both lists share one key, so star_id decides how it is understood. The base must therefore
    // be described first; otherwise star_id would still be empty when an answer is read.
    star_id ? io.Optional("list", fans) : io.Optional("list", stars);
    io.Optional("total_point", total_point);
  }
};

struct StarFollowAnswer {
  // False by default, so an answer without a clear yes grants no star.
  bool status = false;
  int star_id = 0;
  // Needed for the grant, since the week is reckoned from it. Without it s2cStarFollow changes
  // nothing, even when status is true.
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Flag("status", status);
    io.Optional("star_id", star_id);
    io.Optional("time", time);
  }
};

// Names what the player wants. If several ids are given, a costume matching the row goes before a
// star costume, and that before an item. Only an item uses item_count.
struct StarExchangeOrder {
  std::optional<int> costume_id;
  std::optional<int> star_costume_id;
  std::optional<int> item_id;
  std::optional<int> item_count;

  void Describe(auto& io) {
    io.Optional("costume_id", costume_id);
    io.Optional("star_costume_id", star_costume_id);
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
  }
};

namespace action {
// The template argument is what the action carries, and empty brackets mean that it carries
// nothing. The handler registered for it has to take the same type.
inline constexpr Action<PlantOrder> PLANT_FLOWER{"plant_flower"};
inline constexpr Action<PlantAllOrder> PLANT_ALL_FLOWER{"plant_all_flower"};
inline constexpr Action<int> TAKE_CARE_FLOWER{"take_care_flower"};
inline constexpr Action<FertilizeOrder> FEED_FLOWER{"feed_flower"};
inline constexpr Action<int> HARVEST_FLOWER{"harvest_flower"};
inline constexpr Action<> HARVEST_ALL_FLOWER{"harvest_all_flower"};
inline constexpr Action<VisitedPot> HELP_WATER_FLOWER{"help_water_flower"};
// The pot goes out with the action, but c2sSurpriseFlower takes only the time: on this side a pick
// is just counted.
inline constexpr Action<VisitedPot> SURPRISE_FLOWER{"surprise_flower"};
inline constexpr Action<> SYNC_FLOWER{"sync_flower"};
inline constexpr Action<OrderRefresh> REFRESH_GARDEN_ORDER{"refresh_garden_order"};
inline constexpr Action<FinishedOrder> FINISH_GARDEN_ORDER{"finish_garden_order"};
inline constexpr Action<FlowerGift> SEND_FLOWER{"send_flower"};
inline constexpr Action<GardenStarQuery> GARDEN_STAR{"garden_star"};
inline constexpr Action<int> STAR_FOLLOW{"star_follow"};
inline constexpr Action<> STAR_UNFOLLOW{"star_unfollow"};
inline constexpr Action<StarExchangeOrder> GARDEN_STAR_EXCHANGE{"garden_star_exchange"};
}  // namespace action

namespace message {
// AsyncDropId as the second argument is what the handler returns, since its rewards go through
// AddAsyncDrop. Messages without it have handlers that return bool.
inline constexpr Message<Harvest, AsyncDropId> HARVEST_FLOWER{"harvest_flower"};
inline constexpr Message<std::vector<Harvest>, AsyncDropId> HARVEST_ALL_FLOWER{"harvest_all_flower"};
inline constexpr Message<VisitReward, AsyncDropId> HELP_WATER_FLOWER{"help_water_flower"};
inline constexpr Message<VisitReward, AsyncDropId> SURPRISE_FLOWER{"surprise_flower"};
// The payload is itself optional, so an answer without plants is valid and merely ends the wait.
inline constexpr Message<WateredPlants, AsyncDropId> SYNC_FLOWER{"sync_flower"};
// Carries the draw's raw roll, not a finished order: the row is worked out from it in DrawOrder.
inline constexpr Message<OrderRoll> REFRESH_GARDEN_ORDER{"refresh_garden_order"};
inline constexpr Message<FlowerGiftAnswer> SEND_FLOWER{"send_flower"};
inline constexpr Message<GardenStarStandings> GARDEN_STAR{"garden_star"};
inline constexpr Message<StarFollowAnswer> STAR_FOLLOW{"star_follow"};
}  // namespace message

}  // namespace perlan::core

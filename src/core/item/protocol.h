// The actions and messages of the backpack and of the small shops that sell items.
#pragma once

#include <optional>
#include <vector>

#include "base/protocol.h"
#include "core/shared/goods.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// Shared by using an item, opening boxes and cutting up duplicates, so a key renamed here changes
// the wire form of all three actions.
struct ItemUse {
  int item_id = 0;
  int item_count = 0;

  void Describe(auto& io) {
    io.Required("item_id", item_id);
    io.Required("item_count", item_count);
  }
};

// A flowerpot by its position, or else an item.
struct GardenPurchase {
  std::optional<int> flowerpot;
  std::optional<int> id;
  int count = 0;

  void Describe(auto& io) {
    io.Optional("flowerpot", flowerpot);
    io.Optional("id", id);
    io.Required("count", count);
  }
};

// What the server rolled for one opening. Item::s2cOpenRandomBox adds it to the player without
// rolling anything itself.
struct RandomBoxReward {
  std::vector<ItemStack> item;
  std::vector<int> costume;
  std::optional<Number> money1;
  std::optional<Number> money2;
  std::optional<Number> energy;
  // Handed to AddEnergy along with the energy, and not used when the answer has none.
  std::optional<TimeStamp> time;
  // CountGuarantees looks these up by key in the box's guarantee turns.
  std::vector<int> sure_item_list;  // the guaranteed rows among them

  void Describe(auto& io) {
    io.Required("item", item);
    io.Required("costume", costume);
    io.Optional("money1", money1);
    io.Optional("money2", money2);
    io.Optional("energy", energy);
    io.Optional("time", time);
    io.Sparse("sure_item_list", sure_item_list);
    // An absent amount counts as 0 and passes. A negative one is rejected, since the handler would
    // pass it to AddMoney1 unchecked.
    io.Check(money1.value_or(0) >= 0, "money1", "negative");
    io.Check(money2.value_or(0) >= 0, "money2", "negative");
    io.Check(energy.value_or(0) >= 0, "energy", "negative");
  }
};

namespace action {
inline constexpr Action<ItemStack> SELL_ITEM{"sell_item"};
inline constexpr Action<ItemStack> BUY_ITEM{"buy_item"};
inline constexpr Action<ItemUse> USE_ITEM{"use_item"};
// The number is the id of a design, while in the two whisper and horn purchases below it is a
// count.
inline constexpr Action<int> MANUFACTURE{"manufacture"};
inline constexpr Action<ExchangeOrder> EXCHANGE_ITEM{"exchange_item"};
// Carries no data, so its handler takes no argument.
inline constexpr Action<> MERGE_ITEM{"merge_item"};
inline constexpr Action<int> BUY_CHANNEL_HORN{"buy_channel_horn"};
inline constexpr Action<int> BUY_GARDEN_WHISPER{"buy_garden_whisper"};
inline constexpr Action<GardenPurchase> BUY_GARDEN_ITEM{"buy_garden_item"};
inline constexpr Action<ItemUse> OPEN_RANDOM_BOX{"open_random_box"};
inline constexpr Action<ItemUse> SPLIT_COSTUME_ITEM{"split_costume_item"};
}  // namespace action

namespace message {
// Answers the action of the same name. The handler accepts it only while that request's slot is
// filled.
inline constexpr Message<RandomBoxReward> OPEN_RANDOM_BOX{"open_random_box"};
inline constexpr Message<std::vector<ItemStack>> SPLIT_COSTUME_ITEM{"split_costume_item"};
}  // namespace message

}  // namespace perlan::core

// The actions and messages of the fortune-card lottery.
#pragma once

#include <optional>
#include <vector>

#include "base/protocol.h"
#include "core/constants.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

struct LotteryOrder {
  int type = 0;
  int astro = 0;  // the player's own constellation

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("astro", astro);
  }
};

// One drawn card.
struct LotteryReward {
  std::optional<int> astro;
  std::optional<ItemStack> exchange_stuff;
  std::optional<int> costume;
  std::optional<ItemStack> item;
  std::optional<int> exist_costume;  // drawn, but owned already: it turns into its exchange
  std::optional<int> exist_item;
  std::optional<Number> money1;
  std::optional<Number> money2;

  void Describe(auto& io) {
    io.Optional("astro", astro);
    io.Optional("exchange_stuff", exchange_stuff);
    io.Optional("costume", costume);
    io.Optional("item", item);
    io.Optional("exist_costume", exist_costume);
    io.Optional("exist_item", exist_item);
    io.Optional("money1", money1);
    io.Optional("money2", money2);
    io.Check(money1.value_or(0) >= 0, "money1", "negative");
    io.Check(money2.value_or(0) >= 0, "money2", "negative");
  }
};

namespace action {
inline constexpr Action<LotteryOrder> LOTTERY{"lottery"};
inline constexpr Action<LotteryOrder> LOTTERY_TEN_TIMES{"lottery_ten_times"};
}  // namespace action

namespace message {
inline constexpr Message<LotteryReward, AsyncDropId> LOTTERY{"lottery"};
inline constexpr Message<std::vector<LotteryReward>, AsyncDropId> LOTTERY_TEN_TIMES{"lottery_ten_times"};
}  // namespace message

}  // namespace perlan::core

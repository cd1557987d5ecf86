// The actions and messages of the mall.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/protocol.h"
#include "core/constants.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

struct IbGoodsOrder {
  int id = 0;
  int num = 0;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("num", num);
  }
};

struct RechargeOrder {
  int goods_id = 0;

  void Describe(auto& io) { io.Required("goods_id", goods_id); }
};

// Where a goods stands in a free-order event.
struct FreeOrderInfo {
  std::optional<int> goods_id;
  std::optional<int> active_id;
  std::optional<int> next_free;

  void Describe(auto& io) {
    io.Optional("goods_id", goods_id);
    io.Optional("active_id", active_id);
    io.Optional("next_free", next_free);
  }
};

struct RechargeBill {
  std::optional<std::variant<std::string, int>> bill;  // its number, or an error code when none was opened
  std::optional<FreeOrderInfo> info;

  void Describe(auto& io) {
    io.Optional("bill", bill);
    io.Optional("info", info);
  }
};

struct PaidBill {
  int id = 0;
  int amount = 1;
  std::string bill;
  bool is_free = false;
  std::optional<int> active_id;  // the event that made it free
  std::optional<int> next_free;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("amount", amount);
    io.Optional("bill", bill);
    io.Flag("is_free", is_free);
    io.Optional("active_id", active_id);
    io.Optional("next_free", next_free);
    io.Check(amount >= 1, "amount", "below 1");
  }
};

struct PaidNotice {
  std::vector<PaidBill> list;
  TimeStamp time;
  // Not on the wire: the single-recharge gifts that crediting gave, for the handler to show.
  std::vector<ItemStack> gifts;

  void Describe(auto& io) {
    io.Required("list", list);
    io.Required("time", time);
  }
};

namespace action {
inline constexpr Action<IbGoodsOrder> BUY_IBGOODS{"buy_ibgoods"};
inline constexpr Action<RechargeOrder> RECHARGE{"recharge"};
}  // namespace action

namespace message {
inline constexpr Message<RechargeBill> RECHARGE{"recharge"};
inline constexpr Message<PaidNotice, AsyncDropId> PAID{"paid"};
}  // namespace message

}  // namespace perlan::core

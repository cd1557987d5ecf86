/*
 * Moves amounts into and out of the purses kept in the player's base attributes. Grants go through
 * Add, and a payment runs in two steps: CanCostMoney works out a Spent without changing anything,
 * then CostMoney subtracts exactly that Spent. Because the Spent keeps the split between purses,
 * Refund can put each part back where it came from.
 */
#include "core/activity/duty.h"
#include "core/player/player.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// Zero is allowed but answers false, which lets AddRecharge skip its follow-up work.
bool Add(Number& purse, Number amount) {
  Ensure(amount >= 0, "money added must not be negative");
  purse += amount;
  return amount > 0;
}

}  // namespace

bool MeMoney::AddMoney1(Number amount) { return Add(player().tbBaseAttrib.nMoney1, amount); }

bool MeMoney::AddMoney2(Number amount) { return Add(player().tbBaseAttrib.nMoney2, amount); }

bool MeMoney::AddMoney3(Number amount) { return Add(player().tbBaseAttrib.nMoney3, amount); }

bool MeMoney::AddRecharge(Number amount) {
  BaseAttrib& base = player().tbBaseAttrib;
  if (!Add(base.nRecharge, amount)) return false;
  // The level comes from the new total, so this follows Add, and UpdatePlayerInfo then gets both
  // changes.
  base.nVipLevel = core().Get<Vip>().CalcVipLevel(base.nRecharge);
  core().Get<Player>().UpdatePlayerInfo(base);
  return true;
}

std::optional<Spent> MeMoney::CanCostMoney(Number cash, Number diamonds) const {
  Ensure(cash >= 0 && diamonds >= 0, "a price must not be negative");
  const BaseAttrib& base = player().tbBaseAttrib;
  // With a price of 50 and 30 in nMoney2, bound is 30 and paid is 20, so nMoney3 must hold at
  // least 20. The bound part needs no check of its own, since it cannot exceed the purse.
  const Number bound = std::min(diamonds, base.nMoney2);
  const Number paid = diamonds - bound;
  if (base.nMoney1 < cash || base.nMoney3 < paid) return std::nullopt;
  return Spent{cash, bound, paid};
}

std::optional<Spent> MeMoney::CostMoney(Number cash, Number diamonds, std::optional<TimeStamp> now) {
  const std::optional<Spent> spent = CanCostMoney(cash, diamonds);
  if (!spent) return std::nullopt;
  BaseAttrib& base = player().tbBaseAttrib;
  base.nMoney1 -= spent->money1;
  base.nMoney2 -= spent->money2;
  base.nMoney3 -= spent->money3;
  if (cash > 0) core().Get<Me>().RecordDuty(now, DUTY_CLASS_USE_MONEY1, cash);
  return spent;
}

bool MeMoney::CostMoney3(Number price) {
  Ensure(price >= 0, "a price must not be negative");
  Number& purse = player().tbBaseAttrib.nMoney3;
  if (purse < price) return false;
  purse -= price;
  return true;
}

void MeMoney::Refund(const Spent& spent) {
  AddMoney1(spent.money1);
  AddMoney2(spent.money2);
  AddMoney3(spent.money3);
}

AsyncDropId MeMoney::AddRefund(std::string_view key, const Spent& spent) {
  // The lambda keeps its own copy of spent, because it may run after the caller's has gone.
  return core().Get<Me>().AddRequestDrop(key, [this, spent] {
    Refund(spent);
    return true;
  });
}

}  // namespace perlan::core

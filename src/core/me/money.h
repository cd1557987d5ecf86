// The money rule: every price is paid and every grant is made here.
#pragma once

#include <string_view>

#include "core/group.h"
#include "core/shared/spent.h"

namespace perlan::core {

// Amounts and prices must not be negative.
class MeMoney : public Rules<MeMoney, CorePart> {
 public:
  using Rules::Rules;

  // Cash, bound diamonds, paid diamonds. Each answers whether anything changed.
  bool AddMoney1(Number amount);
  bool AddMoney2(Number amount);
  bool AddMoney3(Number amount);
  // Raises the recharge total, and with it the VIP level and the energy maximum.
  bool AddRecharge(Number amount);

  // What CostMoney would take, for rules that have more to check before they pay.
  std::optional<Spent> CanCostMoney(Number cash, Number diamonds) const;
  // Pays both prices or nothing, the diamonds from the bound ones first. With a time, the cash counts for events.
  std::optional<Spent> CostMoney(Number cash, Number diamonds, std::optional<TimeStamp> now = {});
  // Pays from paid diamonds only.
  bool CostMoney3(Number price);

  void Refund(const Spent& spent);
  // For a request that pays before the server has decided: its answer picks this drop on failure and cancels it on
  // success, and a logout before the answer gives the money back.
  AsyncDropId AddRefund(std::string_view key, const Spent& spent);
};

}  // namespace perlan::core

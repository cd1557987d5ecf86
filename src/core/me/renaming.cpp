/*
 * Carries a rename from request to answer through the pending tbRenameInfo. RequireRename checks
 * the name, takes the price and registers the refund; DoneRename then either triggers that refund
 * or cancels it and applies the name. While a request is pending, another is refused.
 */
#include "core/money_history/money_history.h"
#include "core/player/player.h"
#include "core/player/record.h"
#include "core/rules.h"

namespace perlan::core {

RenameCount MeRenaming::GetRenameCount() const {
  RenameCount next{.done = player().nRename};
  for (const RenameCost& row : PLAYER_RENAME_COST_MONEY2) {
    // The last matching row sets the price, so the rows must ascend by count. With 2 renames done,
    // rows for counts 1 and 3 match and one for 5 does not, so the price is that of row 3.
    if (row.count - 1 <= next.done) next.price = row.cost_money2;
  }
  return next;
}

void MeRenaming::AddRenameCount() { ++player().nRename; }

bool MeRenaming::RequireRename(const std::string& name, TimeStamp now) {
  if (!core().Get<Player>().IsRoleName(name)) return false;
  std::optional<RenameInfo>& pending = player().requests->tbRenameInfo;
  if (name == player().sName || pending) return false;

  RenameInfo request{.sName = name, .tbTime = now};
  // A free rename leaves spent and nAsyncDropId empty, which DoneRename tests before it touches
  // either.
  if (const Number price = GetRenameCount().price; price > 0) {
    request.spent = core().Get<Me>().CostMoney(0, price, now);
    if (!request.spent) return false;
    request.nAsyncDropId = core().Get<Me>().AddRefund("rename", *request.spent);
  }
  pending = std::move(request);
  return true;
}

bool MeRenaming::DoneRename(bool failed) {
  std::optional<RenameInfo>& pending = player().requests->tbRenameInfo;
  if (!pending) return false;
  const RenameInfo request = *pending;
  if (failed) {
    if (request.nAsyncDropId) core().Get<Me>().PickAsyncDrop(*request.nAsyncDropId, "rename");
    pending.reset();
    return true;
  }
  // The refund is cancelled before the name changes, so the player cannot get both. If cancelling
  // fails, the request stays pending.
  if (request.nAsyncDropId && !core().Get<Me>().CancelAsyncDrop(*request.nAsyncDropId)) return false;

  // Built before sName is overwritten, since it records the old name.
  Record entry{{"name", player().sName}, {"rename", request.sName}};
  if (request.spent) {
    core().Get<MoneyHistory>().UpdateSpendingRecord(*request.spent, request.tbTime);
    entry.Merge({{"money2", request.spent->money2}, {"money3", request.spent->money3}});
  }
  player().sName = request.sName;
  AddRenameCount();
  pending.reset();
  core().RecordLog("rename", std::move(entry));
  return true;
}

}  // namespace perlan::core

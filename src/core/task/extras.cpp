/*
 * Handles the player's requests around tasks that don't move a task forward: buying the prompt,
 * buying from the current task goods, and removing task messages. Both purchases check first, then
 * take the money, and only then change state, spending record and log.
 */
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/task/task.h"

namespace perlan::core {

// Refused while a prompt can still be used, so the player doesn't pay twice for the same time.
bool Task::c2sBuyTaskPrompt(TimeStamp now) {
  if (core().Get<Me>().CanUseTaskPrompt(now)) return false;
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, TASK_PROMPT_COST_MONEY2, now);
  if (!spent) return false;

  state().tbTaskPromptTime = now;
  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  core().RecordLog("buy_task_prompt", {{"money2", spent->money2}, {"money3", spent->money3}});
  return true;
}

bool Task::c2sBuyTaskGoods(TimeStamp now, const TaskGoodsOrder& order) {
  const TaskGoodsRecord* current = core().Get<Me>().GetCurTaskGoods(now);
  // An item can be bought once per shop, which also keeps the bought list free of duplicates.
  if (!current || current->nId != order.id || Contains(current->tbGoodsList, order.item_id)) return false;
  const TaskGoods& shop = *GetTaskGoodsSetting(order.id);
  const TaskGoods::Goods* goods = FindBy(shop.goods, &TaskGoods::Goods::id, order.item_id);
  if (!goods || !core().Get<Me>().CostMoney3(goods->money3)) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord({.money3 = goods->money3}, now);
  std::vector<int>& bought = state().tbTaskGoods[order.id].tbGoodsList;
  bought.push_back(order.item_id);
  // With no duplicates in the list, equal sizes mean the shop is sold out. In a shop of three
  // goods, the third purchase starts the clock of the active shops that name it as nPreId.
  if (bought.size() == shop.goods.size()) {
    for (auto& [id, waiting] : state().tbTaskGoods) {
      if (waiting.bActive && waiting.nPreId == order.id) waiting.tbStartTime = now;
    }
  }
  core().Get<Me>().CloseSpentTaskGoods(now);
  core().Get<Me>().AddItem(order.item_id, 1);
  core().RecordLog("buy_item", {{"item", order.item_id},
                                {"count", 1},
                                {"total_count", core().Get<Me>().GetItemCount(order.item_id)},
                                {"money1", 0},
                                {"money2", 0},
                                {"money3", goods->money3}});
  return true;
}

// Without the remove flag there is nothing to do, and the request still succeeds.
bool Task::c2sChangeTaskMsg(const TaskMessageChange& change) {
  if (!change.remove) return true;
  for (const int msgId : change.list) state().tbTaskMsgList.erase(msgId);
  return true;
}

}  // namespace perlan::core
